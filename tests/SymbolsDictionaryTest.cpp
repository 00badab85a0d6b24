// TDXSymbolManager and TDXDictionary over the host's value service and a host dictionary.
#include <string>

#include "ValuesFixture.h"

using namespace testing_support;

namespace {

class SymbolsDictionaryTest : public ValuesTest {
 protected:
  void SetUp() override {
    ValuesTest::SetUp();
    dict_ = new host::HostDict;
    dict_->AddRef();
  }
  void TearDown() override {
    EXPECT_EQ(dict_->Release(), 0u) << "the dictionary wrapper kept its reference";
    ValuesTest::TearDown();
  }
  dx::ComPtr<dx::IDXDictionary> Dictionary() { return dx::ComPtr<dx::IDXDictionary>::Adopt(probe_->Dictionary(dict_)); }

  host::HostDict* dict_ = nullptr;
};

TEST_F(SymbolsDictionaryTest, NamesDifferingOnlyInLetterCaseShareOneSymbol) {
  dx::ComPtr<dx::IDXSymbolManager> symbols = dx::ComPtr<dx::IDXSymbolManager>::Adopt(probe_->SymbolManager());
  ASSERT_TRUE(symbols);
  const int32_t text = symbols->StringToSymbol("text");
  EXPECT_NE(text, 0);
  EXPECT_EQ(symbols->StringToSymbol("text"), text);
  EXPECT_EQ(symbols->StringToSymbol("TEXT"), text);
  EXPECT_EQ(symbols->StringToSymbol("Text"), text);
  EXPECT_NE(symbols->StringToSymbol("texts"), text);
  EXPECT_EQ(Values().Symbol("tExT"), text) << "the host's own symbol of the name";
}

TEST_F(SymbolsDictionaryTest, EntriesReadBackAsTheyWereWritten) {
  dx::ComPtr<dx::IDXDictionary> dict = Dictionary();
  ASSERT_TRUE(dict);
  EXPECT_EQ(dict->PutString("text", "abc"), dx::dxrOK);
  EXPECT_EQ(dict->PutString("empty", ""), dx::dxrOK);
  EXPECT_EQ(dict->PutInteger("minus", -1), dx::dxrOK);
  EXPECT_EQ(dict->PutInteger("big", 0x7FFFFFFF), dx::dxrOK);

  const struct {
    const char* key;
    bool exists;
    std::string text;
    int32_t integer;
  } rows[] = {
      {"text", true, "abc", 0},
      {"empty", true, "", 0},
      {"minus", true, "", -1},
      {"big", true, "", 0x7FFFFFFF},
      // A key never written: no entry, and neither read gives what a buffer happened to hold.
      {"never", false, "", 0},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.key);
    EXPECT_EQ(dict->KeyExists(row.key), row.exists);
    EXPECT_EQ(dict->GetString(row.key), row.text);
    EXPECT_EQ(dict->GetInteger(row.key), row.integer);
  }
}

TEST_F(SymbolsDictionaryTest, TextsGoToTheHostWithTheirTerminatorAndIntegersAsFourBytes) {
  dx::ComPtr<dx::IDXDictionary> dict = Dictionary();
  dict->PutString("text", "abc");
  dict->PutString("empty", "");
  dict->PutInteger("n", 5);
  const struct {
    const char* key;
    int32_t type, passedSize, storedSize;
  } rows[] = {{"text", dx::dtString, 0, 4}, {"empty", dx::dtString, 0, 1}, {"n", dx::dtInteger, 4, 4}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.key);
    const host::DictEntry* e = dict_->FindEntry(row.key);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->type, row.type);
    EXPECT_EQ(e->size, row.passedSize) << "texts are put with size 0: the host measures them";
    EXPECT_EQ(static_cast<int32_t>(e->data.size()), row.storedSize);
  }
}

TEST_F(SymbolsDictionaryTest, APutTheHostRefusesGivesItsStatusUnchanged) {
  dx::ComPtr<dx::IDXDictionary> dict = Dictionary();
  const HRESULT refused = static_cast<HRESULT>(0x80040123);
  dict_->SetPutGate([&] { return refused; });
  EXPECT_EQ(dict->PutString("k", "v"), refused);
  EXPECT_EQ(dict->PutInteger("k", 1), refused);
  EXPECT_FALSE(dict->KeyExists("k"));
}

}  // namespace
