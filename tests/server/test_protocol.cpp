// The sector server as a program, checked with Python's standard XML-RPC client: the served
// methods and their wire forms, the request paths, faults, multicall, the shared secret, bad
// input, the ends of serving and the pass loop.
#include "ServerTestSupport.h"

#include "SectorServerProtocol.h"

using namespace sectorserver;

namespace {

// Counted in sectors of 512 bytes, so the superblock lies 64 MiB into the image.
constexpr std::uint64_t SUPERBLOCK_SECTOR = 131072;

// Wraps the values as the parameter list of one call. For system.multicall, params({calls}) gives
// a list with a single parameter that is itself the array of calls.
QJsonArray params(std::initializer_list<QJsonValue> values) {
    return QJsonArray(values);
}

// An entry inside system.multicall, in the form the protocol sets for it. callRequest, by
// contrast, builds an instruction for the Python script.
QJsonObject callOf(const QString& method, const QJsonArray& args = {}) {
    return QJsonObject{{"methodName", method}, {"params", args}};
}

// The i / 512 term makes sectors differ, since 512 * 7 is a multiple of 256 and the pattern would
// otherwise repeat in each one. With seed 3, byte 0 is 3 and byte 512 is 4, so swapped or repeated
// sectors do not compare equal.
Bytes sectorsOf(std::size_t sectors, std::uint8_t seed) {
    Bytes b(sectors * 512);
    for (std::size_t i = 0; i < b.size(); ++i)
        b[i] = std::uint8_t(seed + i * 7 + i / 512);
    return b;
}

} // namespace

// ---- readData: ints and decimal strings --------------------------------------------------------

struct ReadCase {
    const char* name;
    // The parameters as sent, kept apart from start and count because the same range is asked for
    // in several wire forms.
    QJsonArray params;
    std::uint64_t start;
    std::size_t count;
};

class ServerRead : public ServerTest, public ::testing::WithParamInterface<ReadCase> {};

TEST_P(ServerRead, AnswersTheCardsBytesAsBase64) {
    startServer();
    const ReadCase& c = GetParam();
    const RpcAnswer a = call("readData", c.params);
    ASSERT_TRUE(a.isResult()) << a.text();
    const Bytes got = bytesOfResult(a.result());
    ASSERT_EQ(got.size(), c.count * 512);
    // The expected bytes are read straight from the image file, not through the server.
    EXPECT_EQ(got, readFileBytes(card->path(), c.start * 512, c.count * 512));
    // Equal bytes alone could both be zeros, so the mark at the start of the superblock is checked
    // too. The case with count 0 has no bytes to take four from.
    if (c.start == SUPERBLOCK_SECTOR && c.count > 0) {
        EXPECT_EQ(stringOf(ByteView(got).first(4)), "VRD1");
    }
}

// Either parameter may be an int or decimal text, also mixed. The largest case asks for 4096
// sectors, 2 MiB in one answer, and a count of 0 is answered with empty data, not with a fault.
INSTANTIATE_TEST_SUITE_P(
    Forms, ServerRead,
    ::testing::Values(ReadCase{"Ints", params({131072, 1}), SUPERBLOCK_SECTOR, 1},
                      ReadCase{"DecimalStrings", params({"131072", "1"}), SUPERBLOCK_SECTOR, 1},
                      ReadCase{"StringStartIntCount", params({"131073", 2}), SUPERBLOCK_SECTOR + 1, 2},
                      ReadCase{"LoopReaderChunk", params({131072, 4096}), SUPERBLOCK_SECTOR, 4096},
                      ReadCase{"Nothing", params({131072, 0}), SUPERBLOCK_SECTOR, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- the write gate, getSize, the probe ---------------------------------------------------------

TEST_F(ServerTest, WriteDataIsRefusedUntilTheGateIsOpened) {
    startServer();
    // Sector 139264, 4 MiB past the superblock, so the writes leave the superblock alone.
    const std::uint64_t sector = SUPERBLOCK_SECTOR + 8192;
    const Bytes data = sectorsOf(2, 3);
    // The digest covers the whole image, so a refused write that landed at some other sector would
    // be noticed as well.
    const std::size_t before = fileDigest(card->path());

    const RpcAnswer refused = call("writeData", params({QString::number(sector), bytesParam(data)}));
    ASSERT_TRUE(refused.isFault()) << refused.text();
    EXPECT_EQ(refused.faultCode(), FAULT_WRITE_REFUSED);
    EXPECT_EQ(fileDigest(card->path()), before);

    const RpcAnswer opened = call("setSafeToWrite", params({true}));
    ASSERT_TRUE(opened.isResult()) << opened.text();
    EXPECT_EQ(opened.result(), QJsonValue(true));

    // The same call as the refused one; only the gate has changed in between, and its state holds
    // from one request to the next.
    const RpcAnswer written = call("writeData", params({QString::number(sector), bytesParam(data)}));
    ASSERT_TRUE(written.isResult()) << written.text();
    EXPECT_EQ(written.result(), QJsonValue(true));
    EXPECT_EQ(readFileBytes(card->path(), sector * 512, data.size()), data);

    // An int start sector is taken as well; closing the gate again refuses again.
    const Bytes more = sectorsOf(1, 9);
    // Two sectors further on, just behind the data written above, so that data can still be
    // compared at the end.
    ASSERT_TRUE(call("writeData", params({int(sector + 2), bytesParam(more)})).isResult());
    EXPECT_EQ(readFileBytes(card->path(), (sector + 2) * 512, 512), more);
    ASSERT_TRUE(call("setSafeToWrite", params({false})).isResult());
    EXPECT_EQ(call("writeData", params({QString::number(sector), bytesParam(more)})).faultCode(),
              FAULT_WRITE_REFUSED);
    // The refused call carried other bytes for this sector, so finding the first data here shows
    // that it wrote nothing.
    EXPECT_EQ(readFileBytes(card->path(), sector * 512, data.size()), data);
}

TEST_F(ServerTest, GetSizeAnswersDecimalTextAndTheProbeATime) {
    startServer();
    const RpcAnswer size = call("getSize");
    ASSERT_TRUE(size.isResult()) << size.text();
    // A standard XML-RPC int has 32 bits, which a large card's size in bytes would exceed; decimal
    // text has no such limit.
    ASSERT_TRUE(size.result().isString()) << size.text();
    EXPECT_EQ(size.result().toString().toStdString(), std::to_string(cardBytes()));

    const RpcAnswer time = call("currentTime.getCurrentTime");
    ASSERT_TRUE(time.isResult()) << time.text();
    // The clock's value cannot be predicted, so only the type of the answer and the presence of
    // text are checked.
    EXPECT_FALSE(time.result().toObject().value("$datetime").toString().isEmpty()) << time.text();

    const RpcAnswer flush = call("flush");
    ASSERT_TRUE(flush.isResult()) << flush.text();
    EXPECT_EQ(flush.result(), QJsonValue(true));
}

// ---- the request paths ---------------------------------------------------------------------------

struct PathCase {
    const char* name;
    const char* path;
};

class ServerPath : public ServerTest, public ::testing::WithParamInterface<PathCase> {};

TEST_P(ServerPath, TakesCallsPostedThere) {
    startServer();
    const std::string path = GetParam().path;
    const std::uint64_t sector = SUPERBLOCK_SECTOR + 8192;
    const Bytes data = sectorsOf(1, 4);
    // The order matters: the gate is opened by the third request, and the write in the fourth
    // depends on it. The last request carries no secret and is the only one that should fail.
    const std::vector<RpcAnswer> a = runRpcBatch(QJsonArray{
        callRequest(url(path), "getSize"),
        callRequest(url(path), "readData", params({131072, 1})),
        callRequest(url(path), "setSafeToWrite", params({true})),
        callRequest(url(path), "writeData", params({QString::number(sector), bytesParam(data)})),
        callRequest(url(path), "system.multicall", params({QJsonArray{callOf("getSize"), callOf("flush")}})),
        callRequest(urlWith(std::nullopt, path), "readData", params({131072, 1})),
    });
    // Stops one short of the end, because the last answer is meant to be a fault.
    for (std::size_t i = 0; i + 1 < a.size(); ++i)
        ASSERT_TRUE(a[i].isResult()) << i << ": " << a[i].text();
    EXPECT_EQ(a[0].result().toString().toStdString(), std::to_string(cardBytes()));
    EXPECT_EQ(bytesOfResult(a[1].result()), readFileBytes(card->path(), SUPERBLOCK_SECTOR * 512, 512));
    EXPECT_EQ(a[3].result(), QJsonValue(true));
    EXPECT_EQ(readFileBytes(card->path(), sector * 512, data.size()), data);
    // A call that succeeds inside a multicall is answered as an array of one value, hence the
    // inner arrays.
    EXPECT_EQ(a[4].result().toArray(),
              (QJsonArray{QJsonArray{QString::number(cardBytes())}, QJsonArray{true}}))
        << a[4].text();
    ASSERT_TRUE(a[5].isFault()) << "the secret is needed here too: " << a[5].text();
    EXPECT_EQ(a[5].faultCode(), FAULT_NOT_AUTHORISED);
}

INSTANTIATE_TEST_SUITE_P(Paths, ServerPath,
                         ::testing::Values(PathCase{"RPC2", "/RPC2"}, PathCase{"Root", "/"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ServerTest, OtherPathsAndHttpMethodsGetAnHttpErrorAndTheServerGoesOn) {
    startServer();
    struct Case {
        const char* path;
        const char* method;
        int status;
    };
    // The path is judged before the method: GET on an unknown path gives 404, while GET on a
    // served path gives 405. A trailing slash, other letter case or a prefix makes a path unknown.
    const std::vector<Case> cases = {
        {"/RPC", "POST", 404},    {"/RPC2/", "POST", 404},     {"/rpc2", "POST", 404},
        {"/x/RPC2", "POST", 404}, {"/index.html", "GET", 404}, {"/", "GET", 405},
        {"/RPC2", "GET", 405},    {"/RPC2", "PUT", 405},
    };
    // A call that would be answered at /RPC2 or /, with the secret.
    const QByteArray body =
        "<?xml version='1.0'?><methodCall><methodName>getSize</methodName><params/></methodCall>";
    QJsonArray requests;
    for (const Case& c : cases)
        requests.append(QJsonObject{{"op", "raw"},
                                    {"url", url(c.path)},
                                    {"http_method", c.method},
                                    {"body_b64", QString::fromLatin1(body.toBase64())}});
    // The same body posted to a served path has to succeed, which shows that the errors above come
    // from the path or the method and not from the body.
    requests.append(
        QJsonObject{{"op", "raw"}, {"url", url("/")}, {"body_b64", QString::fromLatin1(body.toBase64())}});
    const std::vector<RpcAnswer> answers = runRpcBatch(requests);
    // The answers stand in the order of the requests, so index i belongs to case i; the extra
    // request is the last one.
    for (std::size_t i = 0; i < cases.size(); ++i)
        EXPECT_EQ(answers[i].json.value("http_error").toInt(), cases[i].status)
            << cases[i].method << " " << cases[i].path << ": " << answers[i].text();
    ASSERT_TRUE(answers.back().isResult()) << "the server goes on serving: " << answers.back().text();
    EXPECT_EQ(answers.back().result().toString().toStdString(), std::to_string(cardBytes()));
}

// ---- names outside the table ---------------------------------------------------------------------

TEST_F(ServerTest, NamesOutsideTheTableAreAnsweredWithAFault) {
    startServer();
    // Dotted names, Python's own dispatch names and the system calls must not reach a served
    // method by a side way, even with the secret and correct parameters.
    const std::vector<std::pair<QString, QJsonArray>> calls = {
        {"nope", {}},
        {"disk.readData", params({131072, 1})},
        {"ExampleService.readData", params({131072, 1})},
        {"service.disk.closeDisk", {}},
        {"readData.__call__", params({131072, 1})},
        {"_dispatch", params({"readData", params({131072, 1})})},
        {"system.listMethods", {}},
        {"system.methodHelp", params({"readData"})},
        {"system.methodSignature", params({"readData"})},
        {"system.shutdown", params({"now"})},
    };
    QJsonArray requests;
    for (const auto& [method, args] : calls)
        requests.append(callRequest(url(), method, args));
    // Comes after system.shutdown and closeDisk under a dotted name, so a result here shows that
    // neither of them ended the server.
    requests.append(callRequest(url(), "getSize"));
    const std::vector<RpcAnswer> answers = runRpcBatch(requests);
    // Only the presence of a fault is required, not a particular code.
    for (std::size_t i = 0; i < calls.size(); ++i)
        EXPECT_TRUE(answers[i].isFault()) << calls[i].first.toStdString() << ": " << answers[i].text();
    EXPECT_TRUE(answers.back().isResult()) << "the server goes on serving";
}

// ---- system.multicall ------------------------------------------------------------------------------

TEST_F(ServerTest, MulticallAnswersEachCallInOrderWithFaultsInPlace) {
    startServer();
    // The gate is never opened in this test, so the last entry is expected to be refused while the
    // calls before it still get their own answers.
    const QJsonArray calls{callOf("getSize"), callOf("nope"), callOf("readData", params({131072, 1})),
                           callOf("writeData", params({"139264", bytesParam(sectorsOf(1, 1))}))};
    const std::size_t before = fileDigest(card->path());
    const RpcAnswer a = call("system.multicall", params({calls}));
    ASSERT_TRUE(a.isResult()) << a.text();
    const QJsonArray answers = a.result().toArray();
    ASSERT_EQ(answers.size(), 4) << a.text();
    // The shape of an entry tells the outcome: a success is an array of one value, a failure a
    // struct with faultCode and faultString.
    EXPECT_EQ(answers[0].toArray(), QJsonArray{QString::number(cardBytes())});
    EXPECT_TRUE(answers[1].toObject().contains("faultCode")) << a.text();
    ASSERT_EQ(answers[2].toArray().size(), 1);
    EXPECT_EQ(bytesOfResult(answers[2].toArray()[0]),
              readFileBytes(card->path(), SUPERBLOCK_SECTOR * 512, 512));
    EXPECT_EQ(answers[3].toObject().value("faultCode").toInt(), FAULT_WRITE_REFUSED) << a.text();
    EXPECT_EQ(fileDigest(card->path()), before);
    // A multicall inside a multicall fails the outer call as a whole, unlike an unknown name,
    // which gets its fault in place.
    const RpcAnswer nested =
        call("system.multicall", params({QJsonArray{callOf("system.multicall", params({QJsonArray{}}))}}));
    EXPECT_TRUE(nested.isFault()) << nested.text();
}

// ---- the ends of serving -------------------------------------------------------------------------

struct EndCase {
    const char* name;
    const char* method;
    // The value the client must still receive although the call ends the server, so the answer has
    // to go out before serving stops.
    QJsonValue answer;
};

class ServerEnd : public ServerTest, public ::testing::WithParamInterface<EndCase> {};

TEST_P(ServerEnd, AnswersThenStopsServing) {
    ServerProcess& server = startServer();
    const RpcAnswer a = call(GetParam().method);
    ASSERT_TRUE(a.isResult()) << a.text();
    EXPECT_EQ(a.result(), GetParam().answer);
    // Waiting for the exit comes first: it makes the connection check below certain and collects
    // the remaining output for the count.
    EXPECT_EQ(server.waitForExit(), std::optional<int>(0)) << server.output();
    EXPECT_TRUE(call("getSize").isConnectionError()) << "no more connections";
    // The program runs in passes, and a pass that has served must be the last; a second one would
    // print this line again.
    EXPECT_EQ(server.count("Serving XML-RPC on localhost port"), 1u) << "no second pass after serving";
}

INSTANTIATE_TEST_SUITE_P(Methods, ServerEnd,
                         ::testing::Values(EndCase{"CloseDisk", "closeDisk", QJsonValue(true)},
                                           EndCase{"Kill", "kill", QJsonValue("killing thread")}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ServerTest, AKeyboardInterruptEndsServing) {
    ServerProcess& server = startServer();
    // An answered call shows that the server is really serving when the signal arrives.
    ASSERT_TRUE(call("getSize").isResult());
    server.signal(SIGINT);
    // waitForExit also drains the pipe, so the message printed on the way out is in the output
    // when it is searched.
    EXPECT_EQ(server.waitForExit(), std::optional<int>(0)) << server.output();
    const std::string& out = server.output();
    const std::size_t at = out.find("\n\nKeyboard interrupt received, exiting.\n");
    EXPECT_TRUE(call("getSize").isConnectionError());
    EXPECT_NE(at, std::string::npos) << out;
    EXPECT_EQ(server.count("Serving XML-RPC on localhost port"), 1u);
}

TEST_F(ServerTest, ASecondInstanceStopsTheFirstAndTakesOverThePort) {
    ServerProcess& first = startServer();
    // The first server took a free port by itself; the second is told to use that same one, so it
    // finds it occupied.
    const int shared = port;
    servers.push_back(std::make_unique<ServerProcess>(serverArgs(shared)));
    ServerProcess& second = *servers.back();

    // The second server prints the answer its kill call got from the first, with quotes around the
    // text.
    EXPECT_TRUE(second.waitForLine("'killing thread'")) << second.output();
    EXPECT_EQ(first.waitForExit(), std::optional<int>(0)) << first.output();
    // port() waits for the serving line, so from here on the second server holds the port. The
    // fixture's own port still has the same value, so call() now reaches the second server.
    ASSERT_EQ(second.port(), shared) << second.output();
    // The number for an address already in use: 98 on Linux, 48 on macOS and the BSDs.
    EXPECT_TRUE(second.output().find("98\n") != std::string::npos ||
                second.output().find("48\n") != std::string::npos)
        << second.output();
    EXPECT_TRUE(call("getSize").isResult());
    EXPECT_TRUE(call("kill").isResult());
    EXPECT_EQ(second.waitForExit(), std::optional<int>(0)) << second.output();
}

// ---- passes that fail before serving -------------------------------------------------------------

TEST_F(ServerTest, WithoutALooperCardTheServerMakesSevenPassesAndEnds) {
    const CardImage blank = CardImage::blank(cardBytes());
    // Two ways of having no card, an image without a looper format and no image named at all, have
    // to end in the same way.
    for (const bool named : {true, false}) {
        SCOPED_TRACE(named ? "a blank card image" : "no card named (nothing to find on this system)");
        std::vector<std::string> args{"--port", "0", "--secret-file", secretFile, "--pause", "0.01"};
        if (named) args.insert(args.begin(), {"--card", blank.path()});
        ServerProcess server(args);
        EXPECT_EQ(server.waitForExit(), std::optional<int>(0)) << server.output();
        // Counting with a leading newline keeps out lines that merely end in fail, but it misses
        // the word on the very first line, so that one is added separately. rfind from position 0
        // matches only at the start of the output.
        EXPECT_EQ(server.count("\nfail\n") + (server.output().rfind("fail\n", 0) == 0 ? 1 : 0), 7u)
            << server.output();
        EXPECT_EQ(server.count("No looper disk found"), 7u) << server.output();
        // No pass got as far as opening a port.
        EXPECT_EQ(server.count("Serving"), 0u);
    }
}

TEST_F(ServerTest, AnOperatingSystemErrorEndsTheServerAfterOnePass) {
    // The folder exists but the image does not, so opening the card fails with ENOENT.
    ServerProcess server({"--card", (secretDir / "no-such-card.img").string(), "--port", "0", "--secret-file",
                          secretFile, "--pause", "0.01"});
    EXPECT_EQ(server.waitForExit(), std::optional<int>(0)) << server.output();
    // Both the number and the name are printed, so with ENOENT being 2 the output holds quit: 2
    // and then ENOENT on its own line.
    EXPECT_EQ(server.count("quit: " + std::to_string(ENOENT) + "\nENOENT\n"), 1u) << server.output();
    // An operating system error is not counted as a failed pass and is not tried again, unlike the
    // missing looper format above.
    EXPECT_EQ(server.count("fail"), 0u);
}

// ---- the shared secret -----------------------------------------------------------------------------

struct CredentialCase {
    const char* name;
    // False leaves user name and password out of the address altogether, which differs from
    // sending an empty password.
    bool withCredentials;
    const char* password; // nullptr: a wrong secret of the right length
};

class ServerSecret : public ServerTest, public ::testing::WithParamInterface<CredentialCase> {};

TEST_P(ServerSecret, CallsWithoutTheSecretAreRefusedBeforeAnythingIsDone) {
    ServerProcess& server = startServer();
    // With the gate closed, a write would be refused anyway and would prove nothing about the
    // secret.
    ASSERT_TRUE(call("setSafeToWrite", params({true})).isResult()); // a write would land if it got through
    const std::size_t before = fileDigest(card->path());
    const CredentialCase& c = GetParam();
    std::optional<std::string> password;
    if (c.withCredentials) {
        password = c.password ? std::string(c.password) : secret;
        // Changes the first character only: to b if it is a, otherwise to a. The result keeps the
        // right length and is sure to differ from the secret.
        if (!c.password) (*password)[0] = secret[0] == 'a' ? 'b' : 'a';
    }
    const QString bad = urlWith(password);
    const QJsonValue data = bytesParam(sectorsOf(1, 5));

    // The write is aimed at the superblock, and closeDisk and kill stand in the middle of the
    // list, so a single call that got through would show in the digest or in the requests after
    // it.
    const std::vector<std::pair<QString, QJsonArray>> calls = {
        {"currentTime.getCurrentTime", {}},
        {"setSafeToWrite", params({true})},
        {"readData", params({131072, 1})},
        {"writeData", params({"131072", data})},
        {"flush", {}},
        {"getSize", {}},
        {"closeDisk", {}},
        {"kill", {}},
        // xmlrpc-c's own names, and names nobody serves: refused alike, so none can be probed
        {"system.capabilities", {}},
        {"system.getCapabilities", {}},
        {"system.methodExist", params({"readData"})},
        {"system.listMethods", {}},
        {"system.methodSignature", params({"readData"})},
        {"system.methodHelp", params({"readData"})},
        {"system.shutdown", params({"now"})},
        {"nope", {}},
        {"disk.readData", params({131072, 1})},
    };
    // Each call is sent twice, once on its own and once as an entry of one multicall, so the check
    // cannot be passed by wrapping a call.
    QJsonArray requests, inner;
    for (const auto& [method, args] : calls) {
        requests.append(callRequest(bad, method, args));
        inner.append(callOf(method, args));
    }
    requests.append(callRequest(bad, "system.multicall", params({inner})));
    const std::vector<RpcAnswer> answers = runRpcBatch(requests);
    // The first refusal serves as the pattern; the others must match it word for word, so the text
    // does not tell served names from unknown ones.
    const QString refusal = answers.front().faultString();
    for (std::size_t i = 0; i < calls.size(); ++i) {
        SCOPED_TRACE(calls[i].first.toStdString());
        ASSERT_TRUE(answers[i].isFault()) << answers[i].text();
        EXPECT_EQ(answers[i].faultCode(), FAULT_NOT_AUTHORISED);
        EXPECT_EQ(answers[i].faultString(), refusal) << "the same refusal for every name";
    }
    for (const auto& [method, args] : calls)
        EXPECT_FALSE(refusal.contains(method)) << "the refusal names no method: " << refusal.toStdString();
    // The multicall as a whole gives a result even without the secret; the refusal stands in each
    // entry, in the same number as the calls sent.
    const RpcAnswer& multi = answers.back();
    ASSERT_TRUE(multi.isResult()) << multi.text();
    ASSERT_EQ(multi.result().toArray().size(), int(calls.size()));
    for (const QJsonValue& v : multi.result().toArray()) {
        EXPECT_EQ(v.toObject().value("faultCode").toInt(), FAULT_NOT_AUTHORISED) << multi.text();
        EXPECT_EQ(v.toObject().value("faultString").toString(), refusal) << multi.text();
    }

    EXPECT_EQ(fileDigest(card->path()), before) << "nothing was written";
    EXPECT_TRUE(server.running()) << "kill and closeDisk were refused";
    EXPECT_TRUE(call("getSize").isResult()) << "the owner's calls still go through";
    EXPECT_TRUE(call("kill").isResult());
    // The output is searched only after the exit, when everything the server printed has been
    // collected.
    ASSERT_EQ(server.waitForExit(), std::optional<int>(0));
    EXPECT_EQ(server.output().find(secret), std::string::npos) << "the secret is never printed";
    // Short passwords are left out because they could appear by chance: 0123 may be part of some
    // number, and an empty string is found in any text.
    if (password && password->size() >= 16) {
        EXPECT_EQ(server.output().find(*password), std::string::npos);
    }
    // Basic is the word in front of the credentials in the HTTP header, so its absence shows that
    // the header was not printed either.
    EXPECT_EQ(server.output().find("Basic "), std::string::npos);
    // The server's own output does name the refused method, although the answer to the client does
    // not.
    EXPECT_NE(server.output().find("Refused kill"), std::string::npos) << server.output();
}

INSTANTIATE_TEST_SUITE_P(Credentials, ServerSecret,
                         ::testing::Values(CredentialCase{"NoCredentials", false, nullptr},
                                           CredentialCase{"WrongSecret", true, nullptr},
                                           CredentialCase{"SecretCut", true, "0123"},
                                           CredentialCase{"EmptyPassword", true, ""}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ServerTest, XmlrpcCsOwnNamesAnswerOnlyCallsThatCarryTheSecret) {
    startServer();
    struct Case {
        const char* method;
        QJsonArray args;
        // The answer to a call with the secret: this value, any struct (null), or a fault (undefined).
        QJsonValue withSecret;
    };
    // The third value selects the check. QJsonValue() is null and asks for any struct, while
    // Undefined asks for a fault, so the two must not be swapped.
    const std::vector<Case> cases = {
        {"system.methodExist", params({"readData"}), QJsonValue(true)},
        {"system.methodExist", params({"nope"}), QJsonValue(false)},
        {"system.capabilities", {}, QJsonValue()},
        {"system.getCapabilities", {}, QJsonValue()},
        {"system.listMethods", {}, QJsonValue(QJsonValue::Undefined)},
        {"system.methodHelp", params({"readData"}), QJsonValue(QJsonValue::Undefined)},
        {"system.shutdown", params({"now"}), QJsonValue(QJsonValue::Undefined)},
    };
    QJsonArray requests;
    // Two requests for each case, with and without the secret, so case i has its answers at 2 * i
    // and 2 * i + 1.
    for (const Case& c : cases) {
        requests.append(callRequest(url(), c.method, c.args));
        requests.append(callRequest(urlWith(std::nullopt), c.method, c.args));
    }
    requests.append(callRequest(url(), "getSize"));
    const std::vector<RpcAnswer> answers = runRpcBatch(requests);
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(std::string(c.method) + " " +
                     QJsonDocument(c.args).toJson(QJsonDocument::Compact).toStdString());
        const RpcAnswer& with = answers[2 * i];
        const RpcAnswer& without = answers[2 * i + 1];
        if (c.withSecret.isUndefined()) {
            EXPECT_TRUE(with.isFault()) << with.text();
            // The fault must have another cause than the secret, which shows that the call passed
            // that check and failed only afterwards.
            EXPECT_NE(with.faultCode(), FAULT_NOT_AUTHORISED) << with.text();
        } else if (c.withSecret.isNull()) {
            EXPECT_TRUE(with.isResult() && with.result().isObject()) << with.text();
        } else {
            EXPECT_EQ(with.result(), c.withSecret) << with.text();
        }
        ASSERT_TRUE(without.isFault()) << without.text();
        EXPECT_EQ(without.faultCode(), FAULT_NOT_AUTHORISED) << without.text();
    }
    // system.shutdown was sent with the secret just before, so this result shows that it did not
    // stop the server.
    EXPECT_TRUE(answers.back().isResult()) << answers.back().text();
}

// ---- bad input -----------------------------------------------------------------------------------

TEST_F(ServerTest, BadParametersAreAnsweredWithFaultsAndWriteNothing) {
    startServer();
    // With the gate open, the write cases fail because of their parameters and not because writing
    // is refused.
    ASSERT_TRUE(call("setSafeToWrite", params({true})).isResult());
    // The number of sectors on the card is also the first sector past its end, so sectors - 1 is
    // the last one that can be read.
    const std::uint64_t sectors = cardBytes() / 512;
    const QJsonValue one = bytesParam(sectorsOf(1, 1));
    struct Bad {
        const char* what;
        QString method;
        QJsonArray args;
        int code;
    };
    // Parameters of the wrong type, number or form give FAULT_BAD_PARAMETERS; well-formed ranges
    // that leave the card give FAULT_IO. The start 36028797018963968 is 2 to the power 55: times
    // 512 it is 2 to the power 64, which wraps to byte 0 in 64 bits, so it has to be caught before
    // the multiplication. Reading 8193 sectors from a valid start fails on the count alone.
    const std::vector<Bad> cases = {
        {"text start", "readData", params({"12a", 1}), FAULT_BAD_PARAMETERS},
        {"double start", "readData", params({1.5, 1}), FAULT_BAD_PARAMETERS},
        {"base64 start", "readData", params({one, 1}), FAULT_BAD_PARAMETERS},
        {"missing count", "readData", params({131072}), FAULT_BAD_PARAMETERS},
        {"extra parameter", "readData", params({131072, 1, 1}), FAULT_BAD_PARAMETERS},
        {"negative int", "readData", params({-1, 1}), FAULT_BAD_PARAMETERS},
        {"negative text", "readData", params({"-1", "1"}), FAULT_BAD_PARAMETERS},
        {"largest int start", "readData", params({2147483647, 1}), FAULT_IO},
        {"last sector and one more", "readData", params({int(sectors - 1), 2}), FAULT_IO},
        {"beyond the end", "readData", params({QString::number(sectors), "1"}), FAULT_IO},
        {"twenty digits", "readData", params({"99999999999999999999", 1}), FAULT_BAD_PARAMETERS},
        {"enormous count", "readData", params({0, 2147483647}), FAULT_BAD_PARAMETERS},
        {"count above the call limit", "readData", params({131072, 8193}), FAULT_BAD_PARAMETERS},
        {"data as text", "writeData", params({"131072", "AAAA"}), FAULT_BAD_PARAMETERS},
        {"part of a sector", "writeData", params({"131072", bytesParam(Bytes(100, 1))}),
         FAULT_BAD_PARAMETERS},
        {"start that wraps the byte offset", "writeData", params({"36028797018963968", one}), FAULT_IO},
        {"largest decimal", "writeData", params({"18446744073709551615", one}), FAULT_BAD_PARAMETERS},
        {"write beyond the end", "writeData", params({int(sectors), one}), FAULT_IO},
        {"write across the end", "writeData", params({int(sectors - 1), bytesParam(sectorsOf(2, 1))}),
         FAULT_IO},
        {"negative write", "writeData", params({-5, one}), FAULT_BAD_PARAMETERS},
        {"gate flag as text", "setSafeToWrite", params({"yes"}), FAULT_BAD_PARAMETERS},
        {"parameters for kill", "kill", params({1}), FAULT_BAD_PARAMETERS},
    };
    const std::size_t before = fileDigest(card->path());
    QJsonArray requests;
    for (const Bad& c : cases)
        requests.append(callRequest(url(), c.method, c.args));
    // Follows the kill call with a surplus parameter, which must be refused without ending the
    // server.
    requests.append(callRequest(url(), "getSize"));
    const std::vector<RpcAnswer> answers = runRpcBatch(requests);
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].what);
        ASSERT_TRUE(answers[i].isFault()) << answers[i].text();
        EXPECT_EQ(answers[i].faultCode(), cases[i].code) << answers[i].text();
    }
    EXPECT_TRUE(answers.back().isResult()) << "the server goes on serving";
    EXPECT_EQ(fileDigest(card->path()), before);
    // Checked apart from the digest, as a write past the end of an ordinary file would lengthen it
    // instead of failing.
    EXPECT_EQ(card->fileSize(), cardBytes()) << "the image did not grow";
}

TEST_F(ServerTest, MalformedAndOversizedRequestsGetAnErrorAndTheServerGoesOn) {
    startServer();
    ASSERT_TRUE(call("setSafeToWrite", params({true})).isResult());
    const std::size_t before = fileDigest(card->path());
    // The nested entities grow tenfold at each step: a is 10 characters, b 100, c 1000 and d
    // 10000. The request is tiny as sent but names a method of 10000 characters once expanded.
    const std::vector<std::pair<const char*, QByteArray>> bodies = {
        {"not XML", "this is not a method call"},
        {"cut short", "<?xml version='1.0'?><methodCall><methodName>writeData</methodName><params><param>"},
        {"empty", ""},
        {"wrong root", "<?xml version='1.0'?><methodResponse><params/></methodResponse>"},
        {"entity expansion",
         "<?xml version='1.0'?><!DOCTYPE x [<!ENTITY a 'aaaaaaaaaa'><!ENTITY b "
         "'&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;'>"
         "<!ENTITY c '&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;'><!ENTITY d '&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;'>]>"
         "<methodCall><methodName>&d;</methodName><params/></methodCall>"},
    };
    QJsonArray requests;
    for (const auto& [what, body] : bodies)
        requests.append(
            QJsonObject{{"op", "raw"}, {"url", url()}, {"body_b64", QString::fromLatin1(body.toBase64())}});
    // A body announced far beyond the size limit is refused before it is read.
    requests.append(QJsonObject{{"op", "huge"}, {"url", url()}, {"length", double(qint64(64) << 20)}});
    requests.append(callRequest(url(), "getSize"));
    const std::vector<RpcAnswer> answers = runRpcBatch(requests);
    // A broken body may be answered by a fault or by an HTTP error; both count, as long as the
    // client gets an answer.
    for (std::size_t i = 0; i < bodies.size(); ++i)
        EXPECT_TRUE(answers[i].isFault() || answers[i].isHttpError())
            << bodies[i].first << ": " << answers[i].text();
    // This index is the oversized request, which follows the broken bodies. It announces 64 MiB
    // and has to fail at the HTTP level, not with a fault.
    EXPECT_TRUE(answers[bodies.size()].isHttpError()) << answers[bodies.size()].text();
    EXPECT_TRUE(answers.back().isResult()) << "the server goes on serving";
    // The gate was open during these requests, so unchanged content means that no broken body was
    // carried out as a write, the one cut short inside writeData included.
    EXPECT_EQ(fileDigest(card->path()), before);
}

TEST_F(ServerTest, AnAnswerGivenBeforeTheBodyIsReadReachesTheClientWhole) {
    startServer();
    QJsonArray requests;
    // The body's first bytes arrive after the server has read the headers, while it answers: had
    // it closed the connection with them unread, the system would reset the connection under the
    // answer. Repeated, because where the bytes land in that window varies.
    for (int i = 0; i < 20; ++i)
        requests.append(QJsonObject{
            {"op", "huge"}, {"url", url()}, {"length", double(qint64(64) << 20)}, {"pause", 0.0002}});
    // An oversized body sent in full: the client is still sending when the answer comes.
    const double oversized = double(XML_SIZE_LIMIT + (std::size_t(1) << 20));
    requests.append(QJsonObject{{"op", "huge"}, {"url", url()}, {"length", oversized}, {"send", oversized}});
    requests.append(callRequest(url(), "getSize"));
    const std::vector<RpcAnswer> answers = runRpcBatch(requests);
    // All requests but the last must get status 500. A connection that was reset leaves no
    // http_error in the answer, so toInt gives 0 and the comparison fails.
    for (std::size_t i = 0; i + 1 < answers.size(); ++i)
        EXPECT_EQ(answers[i].json.value("http_error").toInt(), 500) << i << ": " << answers[i].text();
    EXPECT_TRUE(answers.back().isResult()) << "the server goes on serving: " << answers.back().text();
}
