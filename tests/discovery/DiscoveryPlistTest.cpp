// The property-list reader: XML parsing and the conversion into maps and lists of text.
#include "DiscoveryTestSupport.h"
#include "PropertyList.h"
#include "XmlReader.h"

#include <gtest/gtest.h>

namespace {

// Both texts are string literals, so the plain pointers stay valid for the whole run, and a case
// can be copied freely by the parameter generator.
struct ConversionCase {
    const char* name;
    const char* xml;
    const char* expected; // text form of PropertiesParser::parse of the root
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the same namespace as
// ConversionCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const ConversionCase& c, std::ostream* os) {
    *os << c.name;
}

class PlistConversion : public ::testing::TestWithParam<ConversionCase> {};

TEST_P(PlistConversion, ConvertsToNestedText) {
    const ConversionCase& c = GetParam();
    // The whole tree is compared as one string, so nesting, entry order and absent values (None)
    // are all checked at once.
    EXPECT_EQ(PropertiesParser::parse(parseXmlDocument(c.xml)).toString(), c.expected);
}

// Entry order matters here. In LaterValueReplacesEarlier a is set to 1, b to 2 and a to 3, yet a
// still comes first, so a repeated key keeps its place and only its value changes. In the last
// case the quoted ]> inside the DOCTYPE must not end it early.
const ConversionCase conversionCases[] = {
    {"KeyFollowedByDict",
     "<plist version=\"1.0\"><dict><key>a</key><dict><key>b</key><string>x</string></dict></dict></plist>",
     "{'plist': {'a': {'b': 'x'}}}"},
    {"IntegerIsDecimalText", "<plist><dict><key>TotalSize</key><integer>15931539456</integer></dict></plist>",
     "{'plist': {'TotalSize': '15931539456'}}"},
    {"EmptyStringsAndBooleansAreAbsent",
     "<plist><dict><key>e</key><string></string><key>s</key><string/><key>t</key><true/><key>f</key><false/>"
     "<key>w</key><string> </string></dict></plist>",
     "{'plist': {'e': None, 's': None, 't': None, 'f': None, 'w': ' '}}"},
    {"ArrayOfMixedChildren",
     "<plist><dict><key>l</key><array><string>a</string><dict><key>k</key><integer>1</integer></dict>"
     "<array><string>b</string></array><false/></array></dict></plist>",
     "{'plist': {'l': ['a', {'k': '1'}, ['b'], None]}}"},
    {"ValueBeforeAnyKeyGoesUnderPlist",
     "<plist><dict><string>x</string><key>k</key><string>y</string></dict></plist>",
     "{'plist': {'plist': 'x', 'k': 'y'}}"},
    {"LaterValueReplacesEarlier",
     "<plist><dict><key>a</key><string>1</string><key>b</key><string>2</string><key>a</key><string>3</string>"
     "</dict></plist>",
     "{'plist': {'a': '3', 'b': '2'}}"},
    {"EntitiesAndCharacterReferences",
     "<plist><string>&lt;a&gt; &amp; &quot;b&quot; &apos;c&apos; &#65;&#x42;&#xE9;</string></plist>",
     "{'plist': '<a> & \"b\" \\'c\\' AB\xC3\xA9'}"},
    {"PrologCommentsDoctypeAndCdata",
     "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!-- made by hand -->\n"
     "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
     "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\" "
     "[ <!ENTITY x \"]>\"> ]>\n<plist version='1.0'>\n<!-- inside "
     "-->\n<dict>\n\t<key>k</key>\n\t<string><![CDATA[<raw & "
     "text>]]></string>\n</dict>\n</plist>\n<!-- after -->\n",
     "{'plist': {'k': '<raw & text>'}}"},
};

// The case name becomes part of the test name, so it must be unique and made of letters and digits
// only.
INSTANTIATE_TEST_SUITE_P(Cases, PlistConversion, ::testing::ValuesIn(conversionCases),
                         [](const auto& info) { return std::string(info.param.name); });

class MalformedXml : public ::testing::TestWithParam<const char*> {};

TEST_P(MalformedXml, IsRejected) {
    // Only XmlParseError counts; another exception type or a normal return fails the case.
    EXPECT_THROW(parseXmlDocument(GetParam()), XmlParseError);
}

// The last entry fails for the text after the root element, not for the space in its end tag,
// which XML allows.
INSTANTIATE_TEST_SUITE_P(Cases, MalformedXml,
                         ::testing::Values("", "   ", "<plist><dict></plist>", "<plist>", "<a>text",
                                           "<a>&unknown;</a>", "<a>&amp</a>", "<a>&#xZZ;</a>",
                                           "<a></a><b></b>", "<a b></a>", "<a b=c></a>", "<a><!-- open </a>",
                                           "<a></a >trailing"));

TEST(PlistDiskutilOutput, CapturedListIsRead) {
    // Keys are looked up directly on the result, without the outer plist entry that the conversion
    // cases show.
    PlistValue disks = readDiskutilPlist(readPlistData("list.plist"));
    ASSERT_TRUE(disks.isDict());

    std::vector<std::string> whole;
    for (const PlistValue& v : disks.at("WholeDisks").items())
        whole.push_back(v.text());
    EXPECT_EQ(whole,
              (std::vector<std::string>{"disk0", "disk1", "disk2", "disk3", "disk4", "disk5", "disk6"}));

    // Entries are picked by position, so the captured file must keep its order.
    const PlistValue& looper = disks.at("AllDisksAndPartitions").items().at(3);
    // The size does not fit in 32 bits (the limit is 4294967295), and as text it keeps every
    // digit.
    EXPECT_EQ(looper.textAt("Size"), "15931539456");
    EXPECT_TRUE(looper.at("OSInternal").isAbsent());
    EXPECT_EQ(looper.at("Partitions").items().at(0).textAt("VolumeName"), "VORENDAL LOOPER");
    EXPECT_TRUE(disks.at("AllDisksAndPartitions").items().at(2).at("Content").isAbsent());
}

TEST(PlistDiskutilOutput, CapturedInfoIsRead) {
    PlistValue info = readDiskutilPlist(readPlistData("info-disk3s1.plist"));
    EXPECT_EQ(info.textAt("VolumeName"), "VORENDAL LOOPER");
    EXPECT_EQ(info.textAt("MountPoint"), "/Volumes/VORENDAL LOOPER");
    // This is 64 MiB in bytes: 64 * 1024 * 1024.
    EXPECT_EQ(info.textAt("TotalSize"), "67108864");
    EXPECT_EQ(info.textAt("BooterDeviceIdentifier"), std::nullopt);
    // Asking for the text of an unknown key gives nullopt and does not throw.
    EXPECT_EQ(info.textAt("NoSuchKey"), std::nullopt);

    // A document without a property list in it.
    EXPECT_THROW(readDiskutilPlist("<other/>"), std::runtime_error);
}

} // namespace
