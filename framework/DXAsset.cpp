#include "DXAsset.h"

#include "DXClassTable.h"

namespace dx {

TDXAssetInfo TDXAsset::AssetInfoOf(TDXClassRef cls) {
  TDXAssetInfo info;
  if (cls) cls->getAssetInfo(info);
  return info;
}

HRESULT TDXAsset::NewXActor(void** actor) {
  return CreateActor(AssetInfoOf(ClassType()).SpriteClass, IID_IXtraSpriteActor, actor);
}

HRESULT TDXAsset::CreateActor(TDXClassRef cls, const GUID& iid, void** actor) {
  const GUID classID = RegisteredClassID(cls);
  ComPtr<IHostCallback> callback = HostCallback();
  if (!callback) return dxrUnknownClass;
  void* made = nullptr;
  HRESULT status;
  {
    DXScopedValue<TDXAsset*> creating(DXState().creatingAsset, this);
    status = callback->CreateInstance(&classID, &iid, &made);
  }
  if (status != dxrOK) return status;
  if (actor)
    *actor = made;
  else if (made)
    static_cast<IUnknown*>(made)->Release();
  return dxrOK;
}

}  // namespace dx
