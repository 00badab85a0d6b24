// Registration: the entries and keys each class writes into the host's registry cache, the
// message tables built from function tables, and registration that the host refuses midway.
#include <cstring>
#include <string>
#include <vector>

#include "RegistryTranscript.h"
#include "ScriptProbe.h"
#include "TestSupport.h"

using namespace testing_support;

namespace {

class RegistrationTest : public HostTest {
 protected:
  std::string PluginFile() const override { return TestPluginPath("ScriptPlugin.x32"); }

  scriptprobe::State& State() { return ProbeExport<scriptprobe::State>("ScriptPlugin.x32", "ScriptProbeState"); }

  const host::HostDict* Entry(const GUID& classID, const GUID& iid) {
    for (const auto& e : host_->Registry().Entries())
      if (dx::SameGuid(e.classID, classID) && dx::SameGuid(e.iid, iid)) return e.dict;
    return nullptr;
  }

  std::string MsgTable(const GUID& classID) {
    const host::HostDict* dict = Entry(classID, dx::IID_IXtraScripting);
    if (!dict) return "(no entry)";
    const host::DictEntry* e = dict->FindEntry("msgTable");
    if (!e) return "(no key)";
    EXPECT_EQ(e->type, dx::dtString);
    EXPECT_EQ(e->size, 0) << "the host measures texts";
    return std::string(e->data.begin(), e->data.end() - 1);
  }
};

TEST_F(RegistrationTest, MessageTablesFollowTheAddRule) {
  ASSERT_EQ(host_->Register(), dx::dxrOK);
  const struct {
    const GUID* classID;
    const char* text;
  } cases[] = {
      {&scriptprobe::CLSID_Sample,
       "xtra Sample\nnew object me\nforget object me\nArea rect r -- Area of a rectangle\n* Version\n"},
      {&scriptprobe::CLSID_ForgetFirst, "xtra ForgetFirst\nnew object me\nforget object me\n"},
      {&scriptprobe::CLSID_NewFirst, "xtra NewFirst\nNEW object me,  string path\nforget object me\n+ bar -- a -- b\n"},
      {&scriptprobe::CLSID_NewTwice, "xtra NewTwice\nnew object me\nnew object me\n"},
      {&scriptprobe::CLSID_ArgWords,
       "xtra ArgWords\nnew object me\nforget object me\n"
       "all  v, object o, integer i, string s, float f, rect r, point p, color c, symbol y,  m, list l, list q\n"},
      {&scriptprobe::CLSID_ReadyText, "xtra Ready\nfoo object me"},
  };
  for (const auto& c : cases) EXPECT_EQ(MsgTable(*c.classID), c.text) << host::GuidText(*c.classID);
}

TEST_F(RegistrationTest, SafeForShockwaveIsABooleanOfSizeOne) {
  ASSERT_EQ(host_->Register(), dx::dxrOK);
  const struct {
    const GUID* classID;
    int32_t value;
  } cases[] = {{&scriptprobe::CLSID_Sample, -1}, {&scriptprobe::CLSID_ReadyText, 0}};
  for (const auto& c : cases) {
    const host::HostDict* dict = Entry(*c.classID, dx::IID_IXtraScripting);
    ASSERT_NE(dict, nullptr);
    const host::DictEntry* e = dict->FindEntry("safeForShockwave");
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->type, dx::dtBoolean);
    EXPECT_EQ(e->size, 1);
    int32_t value = 7;
    std::memcpy(&value, e->data.data(), 4);
    EXPECT_EQ(value, c.value);
    ASSERT_EQ(dict->Entries().size(), 2u);
    EXPECT_EQ(dict->Entries()[0].key, "msgTable") << "keys in the order of the table";
  }
}

TEST_F(RegistrationTest, EntriesComeInClassTableOrderRegisterClassesFirst) {
  ASSERT_EQ(host_->Register(), dx::dxrOK);
  std::vector<dx::ClassInterfaceEntry> table;
  ASSERT_EQ(host_->ClassInfo(&table), dx::dxrOK);
  // Pass 1 writes the register classes' entries, pass 2 one entry per script class; both in the
  // order of the class table.
  std::vector<std::string> expected;
  for (const GUID* pass : {&dx::IID_IXtraRegister, &dx::IID_IXtraScripting})
    for (const auto& e : table)
      if (dx::SameGuid(e.interfaceID, *pass)) expected.push_back(host::GuidText(e.classID) + " " + host::InterfaceName(*pass));
  std::vector<std::string> written;
  for (const auto& e : host_->Registry().Entries()) {
    written.push_back(host::GuidText(e.classID) + " " + host::InterfaceName(e.iid));
    if (!dx::SameGuid(e.iid, dx::IID_IXtraScripting)) continue;
    std::vector<std::string> keys;
    for (const auto& k : e.dict->Entries()) keys.push_back(k.key);
    EXPECT_EQ(keys, (std::vector<std::string>{"msgTable", "safeForShockwave"})) << written.back();
  }
  EXPECT_GT(expected.size(), 2u);
  EXPECT_EQ(written, expected);
}

// A change detector, not a statement of the rules: the transcript was recorded from this
// implementation's own output (dxhost register build/test-plugins/ScriptPlugin.x32), and the tests
// above assert what it shows. Record it again when a change is meant.
TEST_F(RegistrationTest, ChangeDetectorTranscriptIsAsLastRecorded) {
  ASSERT_EQ(host_->Register(), dx::dxrOK);
  EXPECT_EQ(host::RegistryTranscript(host_->Registry()), GoldenText("ScriptPluginRegistry.txt"));
}

TEST_F(RegistrationTest, TheRegisterEntryComesFirstAndGivesTheRegistryDictionary) {
  ASSERT_EQ(host_->Register(), dx::dxrOK);
  const auto& entries = host_->Registry().Entries();
  ASSERT_FALSE(entries.empty());
  EXPECT_TRUE(dx::SameGuid(entries[0].classID, scriptprobe::CLSID_Register));
  EXPECT_TRUE(dx::SameGuid(entries[0].iid, dx::IID_IXtraRegister));
  EXPECT_TRUE(entries[0].dict->Entries().empty());
}

TEST_F(RegistrationTest, AWriteTheHostRefusesEndsRegistrationWithItsStatus) {
  // Writes: the register entry, then per script class its entry and two keys.
  const HRESULT refused = static_cast<HRESULT>(0x80040123);
  for (int k = 1; k <= 7; ++k) {
    SCOPED_TRACE(k);
    host_->Registry().Clear();
    host_->Registry().FailWriteAt(k, refused);
    EXPECT_EQ(host_->Register(), refused);
    size_t written = 0;
    for (const auto& e : host_->Registry().Entries()) written += 1 + e.dict->Entries().size();
    EXPECT_EQ(written, static_cast<size_t>(k - 1)) << "everything before the refused write, nothing after";
  }
  host_->Registry().FailWriteAt(0, 0);
}

TEST_F(RegistrationTest, AClassOperationThatRaisesFailsRegistrationAndWritesNothingAfter) {
  State().throwInScriptInfo = TRUE;
  EXPECT_NE(host_->Register(), dx::dxrOK);
  State().throwInScriptInfo = FALSE;
  EXPECT_EQ(Entry(scriptprobe::CLSID_Throwing, dx::IID_IXtraScripting), nullptr);
  EXPECT_NE(Entry(scriptprobe::CLSID_CallsChild, dx::IID_IXtraScripting), nullptr);
}

TEST(TavixInfoRegistration, WritesItsMessageTableCharacterForCharacter) {
  host::StandInHost h;
  std::string error;
  ASSERT_TRUE(h.Load(PluginPath("TavixInfo.x32"), &error)) << error;
  ASSERT_EQ(h.Register(), dx::dxrOK);
  const auto& entries = h.Registry().Entries();
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(host::InterfaceName(entries[1].iid), "IXtraScripting");
  EXPECT_EQ(host::GuidText(entries[1].classID), "{1B373020-84E2-4A26-8793-F815EC843597}");
  const host::DictEntry* text = entries[1].dict->FindEntry("msgTable");
  ASSERT_NE(text, nullptr);
  const std::string table(text->data.begin(), text->data.end() - 1);
  EXPECT_EQ(table.size(), 3277u);
  EXPECT_EQ(table, GoldenText("TavixInfoMsgTable.txt"));
  // Registered as unsafe for web playback: it deletes files, writes the registry and runs programs.
  const host::DictEntry* safe = entries[1].dict->FindEntry("safeForShockwave");
  ASSERT_NE(safe, nullptr);
  EXPECT_EQ(safe->data[0], 0);
}

}  // namespace
