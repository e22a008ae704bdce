#include "platform/plugin/HotKeyService.h"

#include "platform/plugin/PluginPlatform.h"
#include "platform/plugin/offscreen/OffscreenHotKeyService.h"
#include "platform/plugin/x11/X11HotKeyService.h"

#include <QCoreApplication>
#include <QPointer>
#include <memory>

namespace platform {

namespace {

// Ties the service to the application: Qt's connection to the windowing system ends with the application, and so
// do the grabs made on it.
class ServiceHolder final : public QObject
{
public:
    ServiceHolder(std::unique_ptr<HotKeyService> service, QObject* parent)
        : QObject(parent)
        , m_service(std::move(service))
    { }
    HotKeyService* Service() const { return m_service.get(); }

private:
    std::unique_ptr<HotKeyService> m_service;
};

QPointer<ServiceHolder>& Holder()
{
    static QPointer<ServiceHolder> holder;
    return holder;
}

std::unique_ptr<HotKeyService> MakeService()
{
    switch (CurrentPluginPlatform()) {
    case PluginPlatform::X11:
        return CreateX11HotKeyService();
    case PluginPlatform::Offscreen:
        return std::make_unique<OffscreenHotKeyService>();
    case PluginPlatform::Unsupported:
        break;
    }
    return nullptr;
}

} // namespace

HotKeyService* CurrentHotKeyService()
{
    QPointer<ServiceHolder>& holder = Holder();
    if (!holder && QCoreApplication::instance()) {
        std::unique_ptr<HotKeyService> service = MakeService();
        if (!service)
            return nullptr;
        // Owned by the application object, as Qt parents own their children.
        holder = new ServiceHolder(std::move(service), QCoreApplication::instance());
    }
    return RunningHotKeyService();
}

HotKeyService* RunningHotKeyService()
{
    const QPointer<ServiceHolder>& holder = Holder();
    return holder ? holder->Service() : nullptr;
}

} // namespace platform
