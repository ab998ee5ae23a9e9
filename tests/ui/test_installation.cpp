// The resource directory, the helper programs' paths, and the assets the window loads.
#include "Installation.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QIcon>
#include <QImage>
#include <QImageReader>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Sets an environment variable for the life of the object.
class ScopedEnv {
  public:
    // Whether the variable was set is recorded before anything changes, since the destructor needs
    // it. A null value, QByteArray(), removes the variable; an empty but non-null one takes the
    // other branch and goes through qputenv.
    ScopedEnv(const char* name, const QByteArray& value) : name(name), had(qEnvironmentVariableIsSet(name)) {
        if (had) old = qgetenv(name);
        if (value.isNull()) {
            qunsetenv(name);
        } else {
            qputenv(name, value);
        }
    }
    // Puts back the old value, or removes the variable if there was none, so one test's setting
    // does not reach the next. This also happens when a failed QVERIFY or QCOMPARE returns from
    // the test early.
    ~ScopedEnv() {
        if (had) {
            qputenv(name, old);
        } else {
            qunsetenv(name);
        }
    }

  private:
    // The pointer is kept, not a copy of the text, so the name must outlive the object. The string
    // literals passed in this program do.
    const char* name;
    bool had;
    QByteArray old;
};

// mkpath creates missing parents and succeeds if the directory is already there, so layouts may
// overlap. QVERIFY returns from this helper alone: a failure is recorded, but the calling test
// runs on.
void makeDir(const QString& path) {
    QVERIFY(QDir().mkpath(path));
}

// Writes a small script that does nothing and gives the owner execute permission. The file must
// look like a program to the lookup under test.
void makeExecutable(const QString& path) {
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("#!/bin/sh\nexit 0\n");
    f.close();
    QVERIFY(f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
}

// Resolves symbolic links and ".." parts, so two spellings of one directory compare equal. The
// result is empty when the path does not exist, so it suits paths that the test has created.
QString canonical(const QString& path) {
    return QFileInfo(path).canonicalFilePath();
}

#if defined(Q_OS_WIN)
const QString SERVER = "RPCServer.exe";
#else
const QString SERVER = "RPCServer";
#endif

#if defined(Q_OS_LINUX)
// The name of the copy beside the resources depends on the platform, while the copy on the search
// path is called "sox" in the tests below.
const QString BUNDLED_SOX = "sox";
#elif defined(Q_OS_DARWIN)
const QString BUNDLED_SOX = "macsox";
#else
const QString BUNDLED_SOX = "sox.exe";
#endif

} // namespace

// Each lookup is tested on a layout built for it or on the real source tree. Functions ending in
// _data fill the rows for the test of the same name, which runs once per row.
class TestInstallation : public QObject {
    Q_OBJECT

  private slots:
    void resourcePathJoinsUnchanged_data() {
        QTest::addColumn<QString>("relative");
        // clang-format off
        QTest::newRow("asset") << "assets/Aero.ttf";
        // The join is purely textual: this row expects "/opt/vorendal-resources/./RPCServer", with
        // the dot part still in it.
        QTest::newRow("dot part kept") << "./RPCServer";
        QTest::newRow("parent parts kept") << "../../debug.text";
        // clang-format on
    }
    void resourcePathJoinsUnchanged() {
        QFETCH(QString, relative);
        // The directory need not exist, because the test compares strings and opens nothing.
        ScopedEnv env("VORENDAL_RESOURCE_DIR", "/opt/vorendal-resources");
        QCOMPARE(Installation::resourceDir(), QString("/opt/vorendal-resources"));
        QCOMPARE(Installation::resource_path(relative), "/opt/vorendal-resources/" + relative);
    }

    void locateResourceDir_data() {
        QTest::addColumn<QString>("env");
        QTest::addColumn<QString>("exeDir");
        // An expected value starting with "/" is compared as it stands; the others are relative to
        // the temporary directory. "BUILD" stands for the fallback directory handed to the
        // function.
        QTest::addColumn<QString>("expected");
        // Layouts under a temporary directory: "installed" is a prefix with bin/ and the data directory,
        // "bundle" keeps assets beside the executable, "bare" has neither.
        const QString dataDir = "installed/bin/" VORENDAL_BIN_TO_RESOURCE_DIR;
        // clang-format off
        QTest::newRow("environment wins") << "/elsewhere" << "installed/bin" << "/elsewhere";
        QTest::newRow("installed") << "" << "installed/bin" << dataDir;
        QTest::newRow("bundle") << "" << "bundle" << "bundle";
        QTest::newRow("bare falls back to the build tree") << "" << "bare" << "BUILD";
        QTest::newRow("no executable directory") << "" << "" << "BUILD";
        // clang-format on
    }
    void locateResourceDir() {
        QFETCH(QString, env);
        QFETCH(QString, exeDir);
        QFETCH(QString, expected);
        QTemporaryDir tmp;
        QVERIFY(tmp.isValid());
        const QString root = tmp.path() + "/";
        // The data directory is named by a path that leads through bin/, so bin/ itself has to
        // exist for any ".." parts in that path to resolve.
        makeDir(root + "installed/bin");
        makeDir(root + "installed/bin/" VORENDAL_BIN_TO_RESOURCE_DIR "/assets");
        makeDir(root + "bundle/assets");
        makeDir(root + "bare");
        makeDir(root + "BUILD");

        // An empty row value must stay a null string. Joined to the root it would name the
        // temporary directory itself, which exists, and the "no executable directory" case would
        // not be tested.
        const QString exe = exeDir.isEmpty() ? QString() : root + exeDir;
        const QString got = Installation::locateResourceDir(env, exe, root + "BUILD");
        // "/elsewhere" is not created here, so its canonical form cannot be relied on; the text is
        // compared directly. The other results exist and may contain ".." parts or links.
        if (expected.startsWith('/')) {
            QCOMPARE(got, expected);
        } else {
            QCOMPARE(canonical(got), canonical(root + expected));
        }
    }

    // A program run from the build tree finds the assets of its source tree.
    void buildTreeFindsAssets() {
        // A null value removes the variable, so a setting in the developer's shell cannot decide
        // the result.
        ScopedEnv env("VORENDAL_RESOURCE_DIR", QByteArray());
        QCOMPARE(canonical(Installation::resourceDir()), canonical(VORENDAL_SOURCE_DIR));
        QVERIFY(QFileInfo::exists(Installation::resource_path("assets/SourceCodePro-Regular.ttf")));
    }

    void soxPath_data() {
        QTest::addColumn<bool>("bundled");
        QTest::addColumn<bool>("onPath");
        QTest::addColumn<QString>("expected");
        // clang-format off
        QTest::newRow("bundled wins") << true << true << "resources/" + BUNDLED_SOX;
        QTest::newRow("search path") << false << true << "bin/sox";
        QTest::newRow("missing") << false << false << "";
        // clang-format on
    }
    void soxPath() {
        QFETCH(bool, bundled);
        QFETCH(bool, onPath);
        QFETCH(QString, expected);
        QTemporaryDir tmp;
        QVERIFY(tmp.isValid());
        const QString root = tmp.path() + "/";
        makeDir(root + "resources");
        makeDir(root + "bin");
        if (bundled) makeExecutable(root + "resources/" + BUNDLED_SOX);
        if (onPath) makeExecutable(root + "bin/sox");
        ScopedEnv resources("VORENDAL_RESOURCE_DIR", (root + "resources").toLocal8Bit());
        // PATH is replaced, not extended. Otherwise a SoX installed on the machine would be found
        // and the "missing" row would fail.
        ScopedEnv path("PATH", (root + "bin").toLocal8Bit());

        const QString got = Installation::soxPath();
        // Handled apart because joining an empty expectation to the root would give the temporary
        // directory, not "nothing found".
        if (expected.isEmpty()) {
            QCOMPARE(got, QString());
        } else {
            QCOMPARE(canonical(got), canonical(root + expected));
        }
    }

    void locateServerProgram_data() {
        QTest::addColumn<QStringList>("present");
        QTest::addColumn<QString>("exeDir");
        QTest::addColumn<bool>("built");
        QTest::addColumn<QString>("expected");
        // Under a temporary directory: "resources" is the resource directory, "prefix/bin" the directory of
        // the executable of an installed tree, "BUILD" the build tree's server.
        const QString installed = "prefix/bin/" VORENDAL_BIN_TO_SERVER_DIR "/" + SERVER;
        // clang-format off
        QTest::newRow("bundle: beside the resources") << QStringList{"resources/" + SERVER, installed} << "prefix/bin" << true << "resources/" + SERVER;
        QTest::newRow("installed tree") << QStringList{installed} << "prefix/bin" << true << installed;
        QTest::newRow("build tree") << QStringList{} << "prefix/bin" << true << "BUILD/" + SERVER;
        // With no server anywhere, the function still returns a path, the place where an installed
        // server would be.
        QTest::newRow("nowhere: where it belongs") << QStringList{} << "prefix/bin" << false << installed;
        // The build tree's server exists in this row, yet without an executable directory the
        // answer is the path beside the resources.
        QTest::newRow("nowhere, no executable directory") << QStringList{} << "" << true << "resources/" + SERVER;
        // clang-format on
    }
    void locateServerProgram() {
        QFETCH(QStringList, present);
        QFETCH(QString, exeDir);
        QFETCH(bool, built);
        QFETCH(QString, expected);
        QTemporaryDir tmp;
        QVERIFY(tmp.isValid());
        const QString root = tmp.path() + "/";
        makeDir(root + "resources");
        makeDir(root + "prefix/bin");
        makeDir(root + "BUILD");
        for (const QString& file : present) {
            // Opening a file for writing does not create its directory, so the parent is made
            // first.
            makeDir(QFileInfo(root + file).absolutePath());
            makeExecutable(root + file);
        }
        if (built) makeExecutable(root + "BUILD/" + SERVER);

        const QString got = Installation::locateServerProgram(
            root + "resources", exeDir.isEmpty() ? QString() : root + exeDir, root + "BUILD/" + SERVER);
        // cleanPath works on the text alone. canonical() would return an empty string for the
        // "nowhere" rows, whose expected file does not exist.
        QCOMPARE(QDir::cleanPath(got), QDir::cleanPath(root + expected));
    }

    // Run from the build tree, the application starts the server built beside it.
    void buildTreeFindsTheServer() {
        const QString built = QStringLiteral(VORENDAL_BUILD_TREE_SERVER);
        if (built.isEmpty()) QSKIP("this build has no sector server (xmlrpc-c was not found)");
        ScopedEnv env("VORENDAL_RESOURCE_DIR", QByteArray());
        // Checked first because two missing files would both have an empty canonical path and so
        // compare equal below.
        QVERIFY(QFileInfo(built).isExecutable());
        QCOMPARE(canonical(Installation::rpcserver()), canonical(built));
    }

    void fontsLoad_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("family");
        // clang-format off
        QTest::newRow("product label") << "assets/Aero.ttf" << "Orbitron";
        QTest::newRow("text") << "assets/SourceCodePro-Regular.ttf" << "Source Code Pro";
        // clang-format on
    }
    void fontsLoad() {
        QFETCH(QString, file);
        QFETCH(QString, family);
        ScopedEnv env("VORENDAL_RESOURCE_DIR", VORENDAL_SOURCE_DIR);
        const int id = QFontDatabase::addApplicationFont(Installation::resource_path(file));
        // addApplicationFont returns -1 for a file it cannot load.
        QVERIFY(id >= 0);
        QCOMPARE(QFontDatabase::applicationFontFamilies(id), QStringList{family});
    }

    void imagesLoad_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("transparent");
        // clang-format off
        QTest::newRow("window pattern") << "assets/Halvorn_Pattern_5.png" << QSize(719, 521) << false;
        QTest::newRow("volume dialog pattern") << "assets/Halvorn_Pattern_4.png" << QSize(521, 521) << false;
        QTest::newRow("logo") << "assets/Halvorn_logo-02.png" << QSize(300, 100) << true;
        // clang-format on
    }
    void imagesLoad() {
        QFETCH(QString, file);
        QFETCH(QSize, size);
        QFETCH(bool, transparent);
        ScopedEnv env("VORENDAL_RESOURCE_DIR", VORENDAL_SOURCE_DIR);
        const QImage image(Installation::resource_path(file));
        QVERIFY(!image.isNull());
        QCOMPARE(image.size(), size);
        if (transparent) {
            QVERIFY(image.hasAlphaChannel());
            // An alpha channel alone does not make a picture see-through, so the corner pixel must
            // be fully transparent too.
            QCOMPARE(qAlpha(image.pixel(0, 0)), 0);
            return;
        }
        // White text sits on the patterns: they must stay dark everywhere, not only on average.
        double sum = 0;
        int light = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                // qGray weighs the three colours into one brightness from 0 (black) to 255
                // (white).
                const int grey = qGray(image.pixel(x, y));
                sum += grey;
                if (grey > 128) ++light;
            }
        }
        const double mean = sum / (image.width() * image.height());
        QVERIFY2(mean < 60, qPrintable(QString::number(mean)));
        // Fewer than one pixel in a thousand may be light: for 719 x 521 = 374599 pixels the limit
        // is 374, so 373 pass. A white spot of 20 x 20 pixels fails here, though it raises the
        // mean by less than 0.3.
        QVERIFY2(light < image.width() * image.height() / 1000, qPrintable(QString::number(light)));
    }

    void iconHasSeveralSizes() {
        // Reading .ico files depends on an image format plugin. Checking for it first separates a
        // missing plugin from a bad icon file.
        QVERIFY(QImageReader::supportedImageFormats().contains("ico"));
        ScopedEnv env("VORENDAL_RESOURCE_DIR", VORENDAL_SOURCE_DIR);
        const QIcon icon(Installation::resource_path("assets/NebuliteWhite.ico"));
        const QList<QSize> sizes = icon.availableSizes();
        QVERIFY2(sizes.contains(QSize(16, 16)) && sizes.contains(QSize(32, 32)) &&
                     sizes.contains(QSize(256, 256)),
                 qPrintable(QString::number(sizes.size())));
        // A white mark: the opaque pixels of the largest image are white.
        const QImage big = icon.pixmap(QSize(256, 256)).toImage();
        QVERIFY(!big.isNull());
        int opaque = 0, white = 0;
        for (int y = 0; y < big.height(); ++y) {
            for (int x = 0; x < big.width(); ++x) {
                const QRgb p = big.pixel(x, y);
                // Soft edges are partly transparent and their colour says little, so nearly opaque
                // pixels alone are judged.
                if (qAlpha(p) < 250) continue;
                ++opaque;
                if (qRed(p) > 240 && qGreen(p) > 240 && qBlue(p) > 240) ++white;
            }
        }
        // Without this, a blank image would pass the next comparison with 0 equal to 0.
        QVERIFY(opaque > 1000);
        QCOMPARE(white, opaque);
    }
};

QTEST_MAIN(TestInstallation)
#include "test_installation.moc"
