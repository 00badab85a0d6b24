// TDXPropertyPage: the base of property-page classes, which describe a member class's properties
// to the host's property inspector in one text, built anew at each request.
#pragma once

#include <string>

#include "DXClass.h"

namespace dx {

class TDXPropertyPage : public TDXClass {
  DX_KIND_BASE(TDXPropertyPage, TDXClass, DXKind::PropertyPage)

  // Every page class names the member class it edits.
  static DXRequiredClassOp GetPropertyPageInfo(TDXPropertyPageInfo&) { return {}; }
  // Its "VDLPath": "member", a line feed and the member type's symbol.
  static long RegisterEntries(DXRegistryWriter& writer, const DXClassTableEntry& entry);

  // The description text: the entries DefineProperties adds, under the member class's symbol
  // and display name.
  virtual void BuildDescription(std::string& text);
  // The page class adds its entries here.
  virtual void DefineProperties();

  // Entry helpers for DefineProperties; names and comments are written as given.
  void AddProperty(const std::string& name, const std::string& format, const std::string& comment,
                   const std::string& extra, bool readOnly);
  void AddStringProperty(const std::string& name, const std::string& comment, bool readOnly);
  // items: a comma separated text, quoted items kept whole.
  void AddStringListProperty(const std::string& name, const std::string& comment, const std::string& items,
                             bool readOnly);
  void AddIntegerProperty(const std::string& name, const std::string& comment, bool readOnly);
  void AddIntegerRangeProperty(const std::string& name, const std::string& comment, int32_t min, int32_t max,
                               int32_t granularity, bool readOnly);
  void AddBooleanProperty(const std::string& name, const std::string& comment, bool readOnly);
  void AddColorProperty(const std::string& name, const std::string& comment, bool readOnly);

  // What the host-facing operations run.
  HRESULT GetDescriptionValue(HostValue* out);
  void HostNoOp2(int32_t, int32_t) {}
  void HostNoOp4(int32_t, int32_t, int32_t, int32_t) {}

  std::string PropertyText;
  std::string ItemText;  // always empty

 protected:
  void* FindInterface(const GUID& iid) override;

 private:
  class Page final : public DXHostInterface<IXtraPropertyPage> {
   public:
    using DXHostInterface::DXHostInterface;
    // A page that raises leaves the host's value as it was.
    HRESULT __stdcall GetDescriptionValue(HostValue* out) override {
      return Forward<&TDXPropertyPage::GetDescriptionValue>(dxrOutOfMemory, out);
    }
    HRESULT __stdcall Reserved5(int32_t a, int32_t b) override { return Forward<&TDXPropertyPage::HostNoOp2>(dxrOK, a, b); }
    HRESULT __stdcall Reserved6(int32_t a, int32_t b, int32_t c, int32_t d) override {
      return Forward<&TDXPropertyPage::HostNoOp4>(dxrOK, a, b, c, d);
    }
    HRESULT __stdcall Reserved7(int32_t a, int32_t b) override { return Forward<&TDXPropertyPage::HostNoOp2>(dxrOK, a, b); }
    HRESULT __stdcall Reserved8(int32_t a, int32_t b) override { return Forward<&TDXPropertyPage::HostNoOp2>(dxrOK, a, b); }
  };

  Page page_{this};
};

// The installed font names as a property's choices (for AddStringListProperty): each quoted,
// separated by commas; a name holding a double quote is left out, the list having no escape.
// "Default" comes first unless withDefault is false.
std::string FontChoices(bool withDefault = true);

}  // namespace dx
