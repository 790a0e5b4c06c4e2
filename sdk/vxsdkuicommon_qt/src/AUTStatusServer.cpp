#include <vxsdkuicommon_qt/AUTStatusServer.h>

#include "AUTStatusTCPServer.h"
#include "StatusLog.h"
#include "StatusRequest.h"
#include "ThreadAssertion.h"

#include <vxsdkuicommon/OnIdleActionPerformerSingleShot.h>
#include <vxsdkuicommon/OnIdleAfterStateChangeActionPerformer.h>
#include <vxsdkuicommon/StateChangePredicates.h>

#include <vxsdkcommon/AppLock.h>
#include <vxsdkcommon/VariableAssignment.h>

#include <vxtoolbox/Set.h>

#include <vxsdkbase/VexUtil.h>

#include <QCoreApplication>
#include <QDockWidget>
#include <QElapsedTimer>
#include <QHostAddress>
#include <QMainWindow>
#include <QPointer>
#include <QPushButton>
#include <QTcpSocket>
#include <QTextEdit>
#include <QThread>
#include <QVBoxLayout>

#include <functional>
#include <map>

namespace vantrex {
namespace sdk {
namespace ui {
namespace common {

namespace {

using vantrex::sdk::AppLock;
using Handler = std::function<std::string()>;
using RequestTable = std::map<QString, Handler>;

const int selfTestWaitMilliseconds = 10000;

void announceNewestZone()
{
    VexEntIndex_t zoneCount = 0;
    if (VexUtilDataSetGetInfo(nullptr, &zoneCount, nullptr) == FALSE || zoneCount < 1)
        return;
    const vantrex::toolbox::Set zones(zoneCount);
    VexUtilStateChanged(StateChange_ZonesAdded, reinterpret_cast<VexArbParam_t>(zones.getRef()));
}

std::string yesNo(bool value)
{
    return value ? "1" : "0";
}

bool engineTrue(VexBoolean_t value)
{
    return value != FALSE;
}

} // namespace

class AUTStatusServer::Impl {
public:
    Impl(AUTStatusServer* owner, QMainWindow* mainWindow, unsigned short port, std::string logFile);
    ~Impl();

    void dispatch(const QString& requestText);
    void writeLogEntry(const QString& entry, bool isRequestFromClient);
    void selfTest();

private:
    RequestTable requestTable(const intern::StatusRequest& request);
    Handler immediate(std::function<bool()> query);
    Handler onIdle(const QString& name, const intern::StatusRequest& request,
                   std::function<std::function<bool()>(intern::ArgumentReader&)> prepare);
    void runOnIdle(const QString& name, std::function<bool()> function);
    std::string startDataChangeWatch(const QString& name);
    void dataChanged(const QString& name);
    bool setPanelVisibility(const std::string& show);
    void reply(const QString& name, const std::string& value);
    void updateReplyPending();
    void selfTestLog(const QString& entry);

public:
    // Destroyed bottom up: the idle performer and the watch first, then
    // the transport (which ends its thread), then the panel.
    AUTStatusServer* owner;
    QPointer<QMainWindow> mainWindow;
    std::string logFilePath;
    unsigned short port;
    QPointer<QDockWidget> panel;
    std::unique_ptr<AUTStatusTCPServer> transport;
    QPointer<QTextEdit> logView;
    std::unique_ptr<intern::StatusLog> log;
    QPointer<QTcpSocket> selfTestSocket;
    // An on-idle request waits for its reply; each one arms the performer
    // with the next number.
    bool onIdleReplyPending = false;
    unsigned onIdleRequest = 0;
    // What the transport was last told.
    bool transportToldReplyPending = false;
    std::unique_ptr<OnIdleAfterStateChangeActionPerformer> dataChangeWatch;
    std::unique_ptr<OnIdleActionPerformerSingleShot> onIdlePerformer;
};

AUTStatusServer::Impl::Impl(AUTStatusServer* owner_, QMainWindow* mainWindow_, unsigned short port_,
                            std::string logFile)
    : owner(owner_), mainWindow(mainWindow_), logFilePath(std::move(logFile)), port(port_)
{
    panel = new QDockWidget(QStringLiteral("AUT Status Info Server"), mainWindow_);
    auto* contents = new QWidget(panel);
    auto* layout = new QVBoxLayout(contents);
    auto* testButton = new QPushButton(QStringLiteral("Test"), contents);
    logView = new QTextEdit(contents);
    QFont font = logView->font();
    font.setPointSize(10);
    logView->setFont(font);
    layout->addWidget(testButton);
    layout->addWidget(logView);
    panel->setWidget(contents);
    // Undocked, the panel would sit over the window's top-left corner.
    panel->hide();
    log = std::make_unique<intern::StatusLog>(logView, logFilePath);
    selfTestSocket = new QTcpSocket(testButton);
    QObject::connect(testButton, &QPushButton::clicked, owner, [this] { selfTest(); }, Qt::DirectConnection);

    onIdlePerformer = std::make_unique<OnIdleActionPerformerSingleShot>();

    transport = std::make_unique<AUTStatusTCPServer>(owner, port);
    QObject::connect(
        transport.get(), &AUTStatusTCPServer::newLogEntry, owner,
        [this](const QString& entry, bool isRequestFromClient) {
            intern::assertOnApplicationThread(__FILE__, __LINE__);
            writeLogEntry(entry, isRequestFromClient);
        },
        Qt::QueuedConnection);
    QObject::connect(
        transport.get(), &AUTStatusTCPServer::clientRequestReceived, owner,
        [this](const QString& request) { dispatch(request); }, Qt::QueuedConnection);
    transport->start();
}

AUTStatusServer::Impl::~Impl()
{
    onIdlePerformer.reset();
    dataChangeWatch.reset();
    transport.reset();
    delete panel.data();
}

void AUTStatusServer::Impl::dispatch(const QString& requestText)
{
    intern::assertOnApplicationThread(__FILE__, __LINE__);
    const intern::StatusRequest request = intern::parseStatusRequest(requestText);
    const RequestTable table = requestTable(request);
    std::string value;
    const auto entry = table.find(request.name);
    if (entry == table.end())
        value = "Unknown Request";
    else if (request.malformed)
        value = "Malformed Request";
    else
        value = entry->second();
    if (!value.empty())
        reply(request.name, value);
    updateReplyPending();
}

RequestTable AUTStatusServer::Impl::requestTable(const intern::StatusRequest& request)
{
    RequestTable table;
    table[QStringLiteral("dataset_change")] = [this] { return startDataChangeWatch(QStringLiteral("dataset_change")); };
    table[QStringLiteral("dataset_exists")] = immediate([] { return engineTrue(VexUtilDataSetIsAvailable()); });
    table[QStringLiteral("frame_plottype")] = [] {
        return std::to_string(static_cast<int>(VexUtilFrameGetPlotType()));
    };
    table[QStringLiteral("save_changes_required")] = immediate(
        [] { return engineTrue(VexUtilQueryIsLayoutDirty()) && engineTrue(VexUtilQueryLayoutHasStyle()); });
    table[QStringLiteral("append_replace_required")] = immediate([] {
        return engineTrue(VexUtilDataSetIsUsedInLayout()) || engineTrue(VexUtilDataSetIsAvailable()) ||
               engineTrue(VexUtilQueryLayoutHasStyle());
    });
    table[QStringLiteral("are_vector_variables_assigned")] =
        immediate([] { return okToTurnOnVectorLayer(VexUtilFrameGetPlotType()); });

    table[QStringLiteral("play_macro_file")] =
        onIdle(QStringLiteral("play_macro_file"), request, [](intern::ArgumentReader& arguments) {
            std::string fileName;
            if (!arguments.text("file_name", fileName))
                return std::function<bool()>();
            return std::function<bool()>([fileName] {
                AppLock lock(AppLock::ImplicitMacroRecording::Suppress);
                return engineTrue(VexUtilMacroRunFile(fileName.c_str()));
            });
        });

    table[QStringLiteral("export_image")] =
        onIdle(QStringLiteral("export_image"), request, [](intern::ArgumentReader& arguments) {
            std::string fileName;
            int32_t format = 0, region = 0, width = 0, level = 0;
            bool limitColors = false, antialiasing = false;
            // Every argument is read before anything is set, so a request
            // that lacks one changes nothing.
            if (!arguments.text("file_name", fileName) || !arguments.number("export_format", format) ||
                !arguments.number("export_region", region) || !arguments.number("image_width", width) ||
                !arguments.flag("limit_to_256_color", limitColors) ||
                !arguments.flag("use_anitialiasing", antialiasing) ||
                !arguments.number("antialiasing_level", level))
                return std::function<bool()>();
            return std::function<bool()>([=] {
                AppLock lock(AppLock::ImplicitMacroRecording::Suppress);
                VexUtilExportSetup("ExportFName", nullptr, 0.0, reinterpret_cast<VexArbParam_t>(fileName.c_str()));
                VexUtilExportSetup("ExportFormat", nullptr, 0.0, format);
                VexUtilExportSetup("ExportRegion", nullptr, 0.0, region);
                VexUtilExportSetup("ImageWidth", nullptr, 0.0, width);
                VexUtilExportSetup("ConvertTo256Colors", nullptr, 0.0, limitColors ? TRUE : FALSE);
                VexUtilExportSetup("UseSuperSampleAntiAliasing", nullptr, 0.0, antialiasing ? TRUE : FALSE);
                VexUtilExportSetup("SuperSampleFactor", nullptr, 0.0, level);
                return engineTrue(VexUtilExport(FALSE));
            });
        });

    table[QStringLiteral("set_aut_sidebar_visibility")] = onIdle(
        QStringLiteral("set_aut_sidebar_visibility"), request, [this](intern::ArgumentReader& arguments) {
            std::string show;
            if (!arguments.text("show", show))
                return std::function<bool()>();
            return std::function<bool()>([this, show] { return setPanelVisibility(show); });
        });

    table[QStringLiteral("wait_for_idle")] =
        onIdle(QStringLiteral("wait_for_idle"), request,
               [](intern::ArgumentReader&) { return std::function<bool()>([] { return true; }); });
    return table;
}

Handler AUTStatusServer::Impl::immediate(std::function<bool()> query)
{
    return [query] { return yesNo(query()); };
}

Handler AUTStatusServer::Impl::onIdle(const QString& name, const intern::StatusRequest& request,
                                      std::function<std::function<bool()>(intern::ArgumentReader&)> prepare)
{
    // The handler keeps its own copy of the request's arguments.
    return [this, name, request, prepare] {
        intern::ArgumentReader arguments(request);
        std::function<bool()> function = prepare(arguments);
        if (!function)
            return arguments.error();
        runOnIdle(name, std::move(function));
        return std::string();
    };
}

void AUTStatusServer::Impl::runOnIdle(const QString& name, std::function<bool()> function)
{
    // One request waits for the idle at a time: a later one takes its
    // place.
    const unsigned request = ++onIdleRequest;
    onIdlePerformer->resetAction([this, name, function, request] {
        // Copies first: the action may be replaced while the function runs.
        const QString replyName = name;
        const std::function<bool()> run = function;
        const unsigned thisRequest = request;
        const bool result = run();
        // A request that arrived while it ran waits for its own reply.
        if (thisRequest == onIdleRequest)
            onIdleReplyPending = false;
        reply(replyName, yesNo(result));
        updateReplyPending();
    });
    onIdleReplyPending = true;
    onIdlePerformer->enableNotification();
}

std::string AUTStatusServer::Impl::startDataChangeWatch(const QString& name)
{
    dataChangeWatch.reset();
    dataChangeWatch = std::make_unique<OnIdleAfterStateChangeActionPerformer>([this, name] { dataChanged(name); },
                                                                              &isDataRelatedStateChange);
    return "invoke_action";
}

void AUTStatusServer::Impl::dataChanged(const QString& name)
{
    intern::assertOnApplicationThread(__FILE__, __LINE__);
    const QString replyName = name;
    reply(replyName, "changed");
    // Answers once: the watch goes from inside its own action.
    dataChangeWatch.reset();
    updateReplyPending();
}

bool AUTStatusServer::Impl::setPanelVisibility(const std::string& show)
{
    if (!mainWindow || !panel)
        return false;
    if (show == "True") {
        mainWindow->addDockWidget(Qt::RightDockWidgetArea, panel);
        panel->show();
        return true;
    }
    if (show == "False") {
        mainWindow->removeDockWidget(panel);
        return true;
    }
    return false;
}

void AUTStatusServer::Impl::reply(const QString& name, const std::string& value)
{
    Q_EMIT owner->replyToClient(QStringLiteral("%1=%2").arg(intern::echoedName(name), QString::fromStdString(value)));
}

void AUTStatusServer::Impl::updateReplyPending()
{
    // A client waiting for a later reply is not idle.
    const bool pending = onIdleReplyPending || dataChangeWatch;
    if (pending != transportToldReplyPending)
        transport->setReplyPending(pending);
    transportToldReplyPending = pending;
}

void AUTStatusServer::Impl::writeLogEntry(const QString& entry, bool isRequestFromClient)
{
    log->write(entry, isRequestFromClient);
}

void AUTStatusServer::Impl::selfTestLog(const QString& entry)
{
    writeLogEntry(entry, false);
}

void AUTStatusServer::Impl::selfTest()
{
    intern::assertOnApplicationThread(__FILE__, __LINE__);
    if (!selfTestSocket)
        return;
    if (selfTestSocket->state() != QAbstractSocket::ConnectedState) {
        selfTestSocket->abort();
        selfTestSocket->connectToHost(QHostAddress(QHostAddress::LocalHost), port, QIODevice::ReadWrite);
        if (!selfTestSocket->waitForConnected(selfTestWaitMilliseconds)) {
            selfTestLog(QStringLiteral("No connection to AUTStatusServer: %1").arg(selfTestSocket->errorString()));
            return;
        }
        selfTestLog(QStringLiteral("A successful connection to AUTStatusServer is made. "));
    }
    selfTestSocket->write("dataset_change");
    selfTestSocket->flush();
    selfTestLog(QStringLiteral("Client is waiting for reply."));

    QElapsedTimer waited;
    waited.start();
    while (selfTestSocket && selfTestSocket->bytesAvailable() == 0 &&
           selfTestSocket->state() == QAbstractSocket::ConnectedState &&
           waited.elapsed() < selfTestWaitMilliseconds) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        if (selfTestSocket && selfTestSocket->bytesAvailable() == 0)
            QThread::msleep(1);
    }
    if (!selfTestSocket || selfTestSocket->bytesAvailable() == 0) {
        selfTestLog(QStringLiteral("Client: No reply received."));
        return;
    }
    const QByteArray received = selfTestSocket->read(AUTStatusTCPServer::maxRequestLength);
    selfTestLog(QStringLiteral("Client: Received reply:") + QString::fromUtf8(received));

    // A data-related change: the watch answers "changed" at the next idle
    // (the reply waits in the socket until the next click). The engine
    // leaves announcing a new zone to its creator.
    AppLock lock(AppLock::ImplicitMacroRecording::Suppress);
    if (VexUtilCreateRectangularZone(10, 10, 10, 0.0, 0.0, 0.0, 1.0, 1.0, 1.0, FieldDataType_Float) != FALSE)
        announceNewestZone();
}

AUTStatusServer::AUTStatusServer(QMainWindow* mainWindow, unsigned short port, std::string logFile)
    : QObject(nullptr)
{
    m_impl = std::make_unique<Impl>(this, mainWindow, port, std::move(logFile));
    intern::assertOnApplicationThread(__FILE__, __LINE__);
}

AUTStatusServer::~AUTStatusServer()
{
    m_impl.reset();
}

} // namespace common
} // namespace ui
} // namespace sdk
} // namespace vantrex
