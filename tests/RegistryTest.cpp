// TavixInfo's registry methods on the real (Wine) registry, under a test key of their own.
#include <windows.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "ImportPatch.h"
#include "RegistryTestKey.h"
#include "ScriptSession.h"
#include "TestSupport.h"

using namespace testing_support;

namespace {

// A Lingo string literal; the plug-in's strings print the same way.
std::string Str(const std::string& text) { return "\"" + text + "\""; }

// The bytes the registry holds for a number.
template <class T>
std::string BytesOf(T value) {
  return std::string(reinterpret_cast<const char*>(&value), sizeof value);
}

// A string value read straight from the system, "" when there is none.
std::string SystemString(HKEY root, const std::string& path, const std::string& name) {
  HKEY key = nullptr;
  if (RegOpenKeyExA(root, path.c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS) return "";
  char text[1024] = {};
  DWORD size = sizeof text - 1;
  RegQueryValueExA(key, name.c_str(), nullptr, nullptr, reinterpret_cast<BYTE*>(text), &size);
  RegCloseKey(key);
  return text;
}

class RegistryTest : public HostTest {
 protected:
  std::string PluginFile() const override { return PluginPath("TavixInfo.x32"); }

  void SetUp() override {
    HostTest::SetUp();
    session_ = std::make_unique<host::ScriptSession>(*host_);
    ASSERT_TRUE(session_->Ready()) << session_->Error();
  }
  void TearDown() override {
    session_.reset();
    HostTest::TearDown();
  }

  // The result as a Lingo literal; every call answers the host with status 0.
  std::string Call(const std::string& method, const std::vector<std::string>& args) {
    const auto r = session_->Call(method, args);
    EXPECT_EQ(r.status, dx::dxrOK) << method;
    return r.value;
  }
  std::string Read(const std::string& method, const std::string& sub, const std::string& name) {
    return Call(method, {Str(key_.Chemin(sub)), Str(name)});
  }

  RegistryTestKey key_;
  std::unique_ptr<host::ScriptSession> session_;
};

TEST_F(RegistryTest, WrittenValuesReadBackInTheirStoredFormat) {
  struct Case {
    const char* write;
    std::string value;  // Lingo literal
    const char* read;
    std::string readBack;
    DWORD type;
    std::string stored;
  };
  const Case cases[] = {
      {"RegistryWriteString", Str("x"), "RegistryReadString", Str("x"), REG_SZ, std::string("x\0", 2)},
      {"RegistryWriteString", Str(""), "RegistryReadString", Str(""), REG_SZ, std::string(1, '\0')},
      {"RegistryWriteInteger", "-5", "RegistryReadInteger", "-5", REG_DWORD, BytesOf<int32_t>(-5)},
      {"RegistryWriteInteger", "2147483647", "RegistryReadInteger", "2147483647", REG_DWORD,
       BytesOf<int32_t>(2147483647)},
      // An integer argument is written as the float it stands for.
      {"RegistryWriteFloat", "3", "RegistryReadFloat", "3.0", REG_BINARY, BytesOf(3.0)},
      {"RegistryWriteFloat", "-2.5", "RegistryReadFloat", "-2.5", REG_BINARY, BytesOf(-2.5)},
  };
  int n = 0;
  for (const Case& c : cases) {
    // Each write goes to a key that does not exist yet, two levels deep.
    const std::string sub = "New" + std::to_string(++n) + "\\Deeper";
    SCOPED_TRACE(std::string(c.write) + " " + c.value);
    EXPECT_EQ(Call(c.write, {Str(key_.Chemin(sub)), Str("v"), c.value}), "<Void>");
    const auto stored = key_.GetValue(sub, "v");
    ASSERT_TRUE(stored.found);
    EXPECT_EQ(stored.type, c.type);
    EXPECT_EQ(stored.bytes, c.stored);
    EXPECT_EQ(Read(c.read, sub, "v"), c.readBack);
  }
}

TEST_F(RegistryTest, WritingAgainReplacesTheValue) {
  Call("RegistryWriteString", {Str(key_.Chemin()), Str("v"), Str("first")});
  Call("RegistryWriteString", {Str(key_.Chemin()), Str("v"), Str("second")});
  EXPECT_EQ(Read("RegistryReadString", "", "v"), Str("second"));
}

TEST_F(RegistryTest, StringsReadWholeAndUnexpanded) {
  const std::string longText(70000, 'q');
  key_.SetValue("", "long", REG_SZ, longText + '\0');
  key_.SetValue("", "expand", REG_EXPAND_SZ, std::string("%WINDIR%\\x\0", 11));
  key_.SetValue("", "nodata", REG_SZ, "");
  // Odd-sized wide data: the system hands it over as text without a zero byte.
  key_.SetValueW("", "nozero", REG_SZ, L"abcd", 7);
  ASSERT_EQ(key_.GetValue("", "nozero").bytes, "abc");
  EXPECT_EQ(Read("RegistryReadString", "", "long"), Str(longText));
  EXPECT_EQ(Read("RegistryReadString", "", "expand"), Str("%WINDIR%\\x"));
  EXPECT_EQ(Read("RegistryReadString", "", "nodata"), Str(""));
  EXPECT_EQ(Read("RegistryReadString", "", "nozero"), Str("abc"));
}

// The registry's answer to a value that shrank between the size query and the read: more room
// asked for than the value then needs, the value without a zero byte, and the buffer past its
// reported size holding something else.
LONG WINAPI QueryValueThatShrank(HKEY key, LPCSTR name, LPDWORD reserved, LPDWORD type, LPBYTE data, LPDWORD size) {
  if (!size) return RegQueryValueExA(key, name, reserved, type, data, size);
  std::vector<BYTE> value(4096);
  DWORD length = static_cast<DWORD>(value.size());
  const LONG status = RegQueryValueExA(key, name, reserved, type, value.data(), &length);
  if (status != ERROR_SUCCESS) return status;
  while (length > 0 && value[length - 1] == 0) --length;
  if (!data) {
    *size = length + 8;
    return ERROR_SUCCESS;
  }
  if (*size < length) {
    *size = length;
    return ERROR_MORE_DATA;
  }
  std::memcpy(data, value.data(), length);
  std::memset(data + length, 'X', *size - length);
  *size = length;
  return ERROR_SUCCESS;
}

TEST_F(RegistryTest, AStringIsReadWithinItsReportedSize) {
  key_.SetValue("", "odd", REG_SZ, "abc");  // odd-sized, no zero byte
  key_.SetValue("", "inner", REG_SZ, std::string("ab\0cd", 5));
  ImportPatch shrank(GetModuleHandleA("TavixInfo.x32"), "advapi32.dll", "RegQueryValueExA",
                     reinterpret_cast<void*>(&QueryValueThatShrank));
  ASSERT_TRUE(shrank.Applied());
  EXPECT_EQ(Read("RegistryReadString", "", "odd"), Str("abc"));
  EXPECT_EQ(Read("RegistryReadString", "", "inner"), Str("ab"));
}

TEST_F(RegistryTest, ValuesOfAnotherFormatGiveNoValue) {
  key_.SetValue("", "text", REG_SZ, std::string("12\0", 3));
  key_.SetValue("", "dword", REG_DWORD, BytesOf<int32_t>(7));
  key_.SetValue("", "binary4", REG_BINARY, BytesOf<int32_t>(7));
  key_.SetValue("", "binary9", REG_BINARY, BytesOf(1.5) + 'x');
  key_.SetValue("", "float", REG_BINARY, BytesOf(1.5));
  key_.SetValue("", "short", REG_DWORD, std::string(2, '\1'));
  const struct {
    const char* method;
    const char* name;
  } cases[] = {
      {"RegistryReadInteger", "text"},    {"RegistryReadInteger", "float"},  {"RegistryReadInteger", "short"},
      {"RegistryReadString", "dword"},    {"RegistryReadString", "float"},   {"RegistryReadFloat", "dword"},
      {"RegistryReadFloat", "binary4"},   {"RegistryReadFloat", "binary9"},  {"RegistryReadFloat", "text"},
  };
  for (const auto& c : cases) EXPECT_EQ(Read(c.method, "", c.name), "<Void>") << c.method << " " << c.name;
  EXPECT_EQ(Read("RegistryReadFloat", "", "float"), "1.5");
}

TEST_F(RegistryTest, MissingKeysAndValuesGiveTheDefaults) {
  key_.CreateKey("Empty");
  const struct {
    const char* method;
    const char* sub;
    std::string expected;
  } cases[] = {
      {"RegistryReadString", "", Str("")},      {"RegistryReadString", "Missing", Str("")},
      {"RegistryReadInteger", "", "0"},         {"RegistryReadInteger", "Missing", "0"},
      // The integer 0, not the float 0.0.
      {"RegistryReadFloat", "", "0"},           {"RegistryReadFloat", "Missing", "0"},
      {"RegistryGetSubKeys", "Missing", Str("[]")}, {"RegistryGetValueNames", "Missing", Str("[]")},
      {"RegistryGetSubKeys", "Empty", Str("[]")},   {"RegistryGetValueNames", "Empty", Str("[]")},
  };
  for (const auto& c : cases) EXPECT_EQ(Read(c.method, c.sub, "absent"), c.expected) << c.method << " " << c.sub;
  EXPECT_FALSE(key_.KeyExists("Missing"));
  EXPECT_EQ(Call("RegistryReadInteger", {}), "0");
}

TEST_F(RegistryTest, ListsGiveSubkeysAndValueNamesInTheSystemsOrder) {
  key_.CreateKey("K\\A\\Deeper");
  key_.CreateKey("K\\B");
  key_.SetValue("K", "", REG_SZ, std::string(1, '\0'));  // the default value has the empty name
  key_.SetValue("K", "a", REG_DWORD, BytesOf<int32_t>(1));
  key_.SetValue("K", "b", REG_SZ, std::string(1, '\0'));
  EXPECT_EQ(Call("RegistryGetSubKeys", {Str(key_.Chemin("K"))}), Str("[\"A\",\"B\"]"));
  EXPECT_EQ(Call("RegistryGetValueNames", {Str(key_.Chemin("K"))}), Str("[\"\",\"a\",\"b\"]"));
}

TEST_F(RegistryTest, RootNamesIgnoreLetterCase) {
  Call("RegistryWriteString", {Str("hkey_current_user\\" + key_.Path()), Str("v"), Str("lower")});
  EXPECT_EQ(key_.GetValue("", "v").bytes, std::string("lower\0", 6));

  // Only read there: keys every prefix has.
  const std::string version = "Software\\Microsoft\\Windows NT\\CurrentVersion";
  const std::string product = SystemString(HKEY_LOCAL_MACHINE, version, "ProductName");
  ASSERT_NE(product, "");
  ASSERT_EQ(SystemString(HKEY_CURRENT_USER, version, "ProductName"), "");
  EXPECT_EQ(Call("RegistryReadString", {Str("HKey_Local_Machine\\" + version), Str("ProductName")}), Str(product));
  EXPECT_EQ(Call("RegistryReadString",
                 {Str("hkey_classes_root\\Interface\\{00000000-0000-0000-C000-000000000046}"), Str("")}),
            Str("IUnknown"));
}

TEST_F(RegistryTest, UnknownRootNamesReadAndWriteUnderTheCurrentUser) {
  // The first part is taken as the root's name even when it is none.
  for (const std::string root : {"HKLM", "HKEY_USERS", "Software"}) {
    SCOPED_TRACE(root);
    Call("RegistryWriteString", {Str(root + "\\" + key_.Path()), Str("v"), Str(root)});
    EXPECT_EQ(key_.GetValue("", "v").bytes, root + '\0');
    EXPECT_EQ(Call("RegistryReadString", {Str(root + "\\" + key_.Path()), Str("v")}), Str(root));
  }
  // Without a backslash the whole text is the path below HKEY_CURRENT_USER.
  EXPECT_EQ(Call("RegistryGetSubKeys", {Str("Software")}), Call("RegistryGetSubKeys", {Str("HKEY_CURRENT_USER\\Software")}));
}

TEST_F(RegistryTest, DeletingAKeyRemovesItsWholeBranch) {
  key_.SetValue("Branch\\A\\Deep", "v", REG_SZ, std::string(1, '\0'));
  key_.CreateKey("Branch\\B");
  key_.CreateKey("Sibling");
  EXPECT_EQ(Call("RegistryDeleteKey", {Str(key_.Chemin("Branch"))}), "<Void>");
  EXPECT_FALSE(key_.KeyExists("Branch"));
  EXPECT_TRUE(key_.KeyExists("Sibling"));
  // Once more, with nothing left to delete.
  EXPECT_EQ(Call("RegistryDeleteKey", {Str(key_.Chemin("Branch"))}), "<Void>");
}

TEST_F(RegistryTest, DeletingAValueLeavesTheOthers) {
  key_.SetValue("K", "gone", REG_DWORD, BytesOf<int32_t>(1));
  key_.SetValue("K", "kept", REG_DWORD, BytesOf<int32_t>(2));
  EXPECT_EQ(Call("RegistryDeleteValue", {Str(key_.Chemin("K")), Str("gone")}), "<Void>");
  EXPECT_FALSE(key_.GetValue("K", "gone").found);
  EXPECT_TRUE(key_.GetValue("K", "kept").found);
  // A missing key is not made by it.
  EXPECT_EQ(Call("RegistryDeleteValue", {Str(key_.Chemin("Missing")), Str("gone")}), "<Void>");
  EXPECT_FALSE(key_.KeyExists("Missing"));
}

TEST_F(RegistryTest, DeletesNeedARootNameAndAKeyBelowIt) {
  key_.SetValue("Victim", "v", REG_DWORD, BytesOf<int32_t>(1));
  // Each would otherwise delete below HKEY_CURRENT_USER what the movie never named: the test key
  // (reached through a root part that names no root), or the whole root.
  const std::vector<std::vector<std::string>> keyCalls = {
      {Str("HKLM\\" + key_.Path() + "\\Victim")},
      {Str("HKEY_USERS\\" + key_.Path() + "\\Victim")},
      {Str("NoRoot\\" + key_.Path() + "\\Victim")},
  };
  for (const auto& args : keyCalls) {
    EXPECT_EQ(Call("RegistryDeleteKey", args), "<Void>") << args[0];
    ASSERT_TRUE(key_.GetValue("Victim", "v").found) << args[0];
  }
  EXPECT_EQ(Call("RegistryDeleteValue", {Str("HKLM\\" + key_.Path() + "\\Victim"), Str("v")}), "<Void>");
  EXPECT_TRUE(key_.GetValue("Victim", "v").found);

  // The root itself: HKEY_CURRENT_USER stands for a sandbox key while these run, so that a
  // regression empties the sandbox, not the user's registry.
  key_.SetValue("Sandbox\\Victim", "v", REG_DWORD, BytesOf<int32_t>(1));
  HKEY sandbox = nullptr;
  ASSERT_EQ(RegOpenKeyExA(HKEY_CURRENT_USER, (key_.Path() + "\\Sandbox").c_str(), 0, KEY_ALL_ACCESS, &sandbox),
            ERROR_SUCCESS);
  if (RegOverridePredefKey(HKEY_CURRENT_USER, sandbox) != ERROR_SUCCESS) {
    RegCloseKey(sandbox);
    GTEST_SKIP() << "HKEY_CURRENT_USER cannot be redirected here; the whole-root cases are not run";
  }
  const std::vector<std::vector<std::string>> rootCalls = {
      {Str("HKEY_CURRENT_USER\\")}, {Str("hkey_current_user\\\\")}, {Str("HKEY_CURRENT_USER")}, {Str("")}, {},
  };
  std::vector<std::string> deleted;
  for (const auto& args : rootCalls) {
    const std::string result = Call("RegistryDeleteKey", args);
    HKEY victim = nullptr;
    if (RegOpenKeyExA(sandbox, "Victim", 0, KEY_READ, &victim) == ERROR_SUCCESS)
      RegCloseKey(victim);
    else
      deleted.push_back(args.empty() ? "no argument" : args[0]);
    EXPECT_EQ(result, "<Void>");
  }
  RegOverridePredefKey(HKEY_CURRENT_USER, nullptr);
  RegCloseKey(sandbox);
  EXPECT_TRUE(deleted.empty()) << "the root's keys went with " << deleted.front();
}

TEST_F(RegistryTest, KeysTheUserMayOnlyReadStillRead) {
  key_.SetValue("ReadOnly", "s", REG_SZ, std::string("x\0", 2));
  key_.SetValue("ReadOnly", "i", REG_DWORD, BytesOf<int32_t>(9));
  key_.CreateKey("ReadOnly\\Sub");
  key_.MakeReadOnly("ReadOnly");
  const std::string chemin = Str(key_.Chemin("ReadOnly"));
  EXPECT_EQ(Call("RegistryReadString", {chemin, Str("s")}), Str("x"));
  EXPECT_EQ(Call("RegistryReadInteger", {chemin, Str("i")}), "9");
  EXPECT_EQ(Call("RegistryGetSubKeys", {chemin}), Str("[\"Sub\"]"));
  EXPECT_EQ(Call("RegistryGetValueNames", {chemin}), Str("[\"i\",\"s\"]"));
  // Changing it is refused by the system and reported to nobody.
  EXPECT_EQ(Call("RegistryWriteString", {chemin, Str("s"), Str("changed")}), "<Void>");
  EXPECT_EQ(Call("RegistryDeleteValue", {chemin, Str("i")}), "<Void>");
  EXPECT_EQ(key_.GetValue("ReadOnly", "s").bytes, std::string("x\0", 2));
  EXPECT_TRUE(key_.GetValue("ReadOnly", "i").found);
}

TEST_F(RegistryTest, ArgumentsOfAnotherKindReadAsEmpty) {
  key_.SetValue("", "", REG_SZ, std::string("default\0", 8));
  // An integer name reads as the empty name: the key's default value.
  EXPECT_EQ(Call("RegistryReadString", {Str(key_.Chemin()), "5"}), Str("default"));
  // A string written as an integer is 0.
  Call("RegistryWriteInteger", {Str(key_.Chemin()), Str("n"), Str("12")});
  EXPECT_EQ(key_.GetValue("", "n").bytes, BytesOf<int32_t>(0));
}

}  // namespace
