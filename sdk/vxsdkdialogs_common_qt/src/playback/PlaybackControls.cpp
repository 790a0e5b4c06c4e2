#include <vxsdkdialogs_common_qt/playback/PlaybackControls.h>

#include <vxsdkpropertybindings_qt/ButtonBinding.h>
#include <vxsdkpropertybindings_qt/RelevanceApplier.h>
#include <vxsdkpropertybindings_qt/SliderIntPropertyBinding.h>

#include <signals/SignalConnectionCollection.h>
#include <vxsdkintegrationmanager/EventManagerInterface.h>
#include <vxsdkintegrationmanager_qt/Manager.h>
#include <vxsdkintegrationmanager_qt/StopButton.h>
#include <vxsdkpropertymanager/PropertyPredicateDependentRelevance.h>
#include <vxsdkpropertymanager/RelevanceExpression.h>
#include <vxsdkuicommon/StateChangeActionPerformer.h>

#include <vxsdkbase/VexUtil.h>

#include <boost/make_shared.hpp>

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QSlider>
#include <QSpacerItem>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <memory>
#include <vector>

namespace vantrex {
namespace ui {

namespace pb = vantrex::sdk::ui::dialogs::propertybindings;
namespace pm = vantrex::sdk::ui::propertymanager;
using vantrex::sdk::ui::common::StateChangeActionPerformer;

namespace {

QString tr(const char* text)
{
    return QCoreApplication::translate("PlaybackControls", text);
}

QToolButton* makeButton(QWidget* parent, const char* name, const char* icon, const char* toolTip, const char* statusTip)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setFocusPolicy(Qt::StrongFocus);
    QIcon image;
    image.addFile(QLatin1String(icon), QSize(), QIcon::Normal, QIcon::Off);
    button->setIcon(image);
    button->setIconSize(QSize(20, 20));
    button->setToolTip(tr(toolTip));
    button->setStatusTip(tr(statusTip));
    return button;
}

} // namespace

class PlaybackControls::Impl {
public:
    explicit Impl(PlaybackControls& widget) : widget(widget) { buildForm(); }

    void buildForm()
    {
        widget.setObjectName(QStringLiteral("PlaybackControls"));
        widget.resize(221, 75);
        widget.setWindowTitle(tr("Form"));
        auto* vertical = new QVBoxLayout(&widget);
        vertical->setObjectName(QStringLiteral("verticalLayout"));
        slider = new QSlider(Qt::Horizontal, &widget);
        slider->setObjectName(QStringLiteral("StepSlider"));
        slider->setMaximum(99);
        slider->setPageStep(1);
        slider->setToolTip(QString());
        vertical->addWidget(slider);

        auto* row = new QHBoxLayout;
        row->setObjectName(QStringLiteral("horizontalLayout_3"));
        row->setSpacing(0);
        begin = makeButton(&widget, "BeginButton", ":/icons/vcr-first.svg", "Go to start",
                           "Go to start. Hot Key: Alt+, (Alt + comma key)");
        rewind = makeButton(&widget, "RewindButton", ":/icons/vcr-previous.svg", "Step backward",
                            "Step backward. Hot Key: Alt+- (Alt + minus key)");
        playPause = new QStackedWidget(&widget);
        playPause->setObjectName(QStringLiteral("PlayPauseStackedWidget"));
        auto* playPage = new QWidget;
        playPage->setObjectName(QStringLiteral("Play"));
        auto* playLayout = new QHBoxLayout(playPage);
        playLayout->setObjectName(QStringLiteral("horizontalLayout_2"));
        playLayout->setSpacing(0);
        playLayout->setContentsMargins(0, 0, 0, 0);
        play = makeButton(playPage, "PlayButton", ":/icons/vcr-play.svg", "Play", "Play. Hot Key: Alt+p");
        playLayout->addWidget(play);
        auto* pausePage = new QWidget;
        pausePage->setObjectName(QStringLiteral("Pause"));
        auto* pauseLayout = new QHBoxLayout(pausePage);
        pauseLayout->setObjectName(QStringLiteral("horizontalLayout"));
        pauseLayout->setSpacing(0);
        pauseLayout->setContentsMargins(0, 0, 0, 0);
        pause = makeButton(pausePage, "PauseButton", ":/icons/vcr-pause.svg", "Pause", "Pause");
        pauseLayout->addWidget(pause);
        playPause->addWidget(playPage);
        playPause->addWidget(pausePage);
        ffwd = makeButton(&widget, "FFwdButton", ":/icons/vcr-next.svg", "Step forward",
                          "Step forward. Hot Key: Alt++ (Alt and plus key)");
        end = makeButton(&widget, "EndButton", ":/icons/vcr-last.svg", "Go to end",
                         "Go to end. Hot Key: Alt+. (Alt + period key)");
        exportButton = makeButton(&widget, "ExportButton", ":/icons/vcr-export.svg", "Export to file", "");
        row->addItem(new QSpacerItem(0, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
        row->addWidget(begin);
        row->addWidget(rewind);
        row->addWidget(playPause);
        row->addWidget(ffwd);
        row->addWidget(end);
        row->addItem(new QSpacerItem(15, 20, QSizePolicy::Fixed, QSizePolicy::Minimum));
        row->addWidget(exportButton);
        row->addItem(new QSpacerItem(0, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
        row->setStretch(0, 1);
        row->setStretch(8, 1);
        vertical->addLayout(row);
        playPause->setCurrentIndex(0);
    }

    // The type an animation start or end carries (255 when none).
    static int typeOf(const vantrex::toolbox::StateChangeEventInterface& event)
    {
        return event.hasIntegerArgument() ? event.integerArgument() : AnimationType_Invalid;
    }

    bool loopingOrBouncing() const { return flag && flag->value(); }

    PlaybackControls& widget;
    QSlider* slider = nullptr;
    QToolButton* begin = nullptr;
    QToolButton* rewind = nullptr;
    QToolButton* play = nullptr;
    QToolButton* pause = nullptr;
    QToolButton* ffwd = nullptr;
    QToolButton* end = nullptr;
    QToolButton* exportButton = nullptr;
    QStackedWidget* playPause = nullptr;
    std::vector<std::unique_ptr<pb::BindingInterface>> bindings;
    std::unique_ptr<StateChangeActionPerformer> startReaction;
    std::unique_ptr<StateChangeActionPerformer> endReaction;
    boost::shared_ptr<vantrex::sdk::integration::StopButton> stopButton;
    int animationType = AnimationType_Invalid;
    boost::shared_ptr<vantrex::PropertyAbstract<bool>> flag;
    SignalConnectionCollection connections;
};

PlaybackControls::PlaybackControls(QWidget* parent) : QWidget(parent, Qt::WindowFlags()), m_impl(new Impl(*this))
{
    m_impl->bindings.push_back(std::make_unique<pb::ButtonBinding>(m_impl->pause, [] { VexUtilInterrupt(); }));
    m_impl->stopButton = boost::make_shared<vantrex::sdk::integration::StopButton>(m_impl->pause);
    vantrex::sdk::integration::Manager::getInstance().getEventManager().registerStopButton(m_impl->stopButton);
}

PlaybackControls::~PlaybackControls()
{
    try {
        vantrex::sdk::integration::Manager::getInstance().getEventManager().unRegisterStopButton(m_impl->stopButton);
    } catch (const std::exception&) {
        // The engine has stopped: its event manager and stop buttons are gone.
    }
    m_impl->connections.clear();
    delete m_impl;
}

QAbstractButton* PlaybackControls::play() const { return m_impl->play; }
QAbstractButton* PlaybackControls::begin() const { return m_impl->begin; }
QAbstractButton* PlaybackControls::end() const { return m_impl->end; }
QAbstractButton* PlaybackControls::ffwd() const { return m_impl->ffwd; }
QAbstractButton* PlaybackControls::rewind() const { return m_impl->rewind; }
QAbstractButton* PlaybackControls::exportToFile() const { return m_impl->exportButton; }
QSlider* PlaybackControls::slider() const { return m_impl->slider; }
QStackedWidget* PlaybackControls::playPause() const { return m_impl->playPause; }

void PlaybackControls::setAnimationType(AnimationType_e type)
{
    m_impl->animationType = type;
    Impl* impl = m_impl;
    auto start = std::make_unique<StateChangeActionPerformer>(
        [impl] { impl->playPause->setCurrentIndex(1); },
        [impl](const vantrex::toolbox::StateChangeEventInterface& event) {
            return event.stateChange() == StateChange_AnimationStart && Impl::typeOf(event) == impl->animationType;
        });
    m_impl->startReaction.swap(start);
    auto end = std::make_unique<StateChangeActionPerformer>(
        [impl] {
            if (!impl->loopingOrBouncing())
                impl->playPause->setCurrentIndex(0);
        },
        [impl](const vantrex::toolbox::StateChangeEventInterface& event) {
            return event.stateChange() == StateChange_AnimationEnd && Impl::typeOf(event) == impl->animationType;
        });
    m_impl->endReaction.swap(end);
}

void PlaybackControls::setIsLoopingOrBouncingFlag(const boost::shared_ptr<vantrex::PropertyAbstract<bool>>& flag)
{
    m_impl->flag = flag;
    if (!flag)
        return;
    Impl* impl = m_impl;
    m_impl->connections.add(flag->connectSignalValueChanged([impl](const bool&) {
        if (!impl->loopingOrBouncing())
            impl->playPause->setCurrentIndex(0);
    }));
}

class PlaybackControlsBinding::Impl {
public:
    Impl(PlaybackControls* controls, PlaybackControlsManagerInterface& manager, AnimationType_e type)
        : currentStep(manager.currentStep()), stepRange(manager.stepSliderProperties())
    {
        PlaybackControlsManagerInterface* m = &manager;
        const std::pair<QAbstractButton*, void (PlaybackControlsManagerInterface::*)()> buttons[] = {
            {controls->play(), &PlaybackControlsManagerInterface::startAnimation},
            {controls->begin(), &PlaybackControlsManagerInterface::firstStep},
            {controls->end(), &PlaybackControlsManagerInterface::lastStep},
            {controls->ffwd(), &PlaybackControlsManagerInterface::nextStep},
            {controls->rewind(), &PlaybackControlsManagerInterface::previousStep},
            {controls->exportToFile(), &PlaybackControlsManagerInterface::exportAnimation},
        };
        for (const auto& b : buttons) {
            auto operation = b.second;
            bindings.push_back(std::make_unique<pb::ButtonBinding>(b.first, [m, operation] { (m->*operation)(); }));
        }
        bindings.push_back(std::make_unique<pb::SliderIntPropertyBinding>(
            *controls->slider(), currentStep, stepRange, pb::BindingInterface::WidgetUpdateMode_Immediate));

        auto cur = currentStep;
        auto range = stepRange;
        using Predicate = std::function<bool(long long, const StepRange&)>;
        const std::pair<QObject*, Predicate> targets[] = {
            {controls,
             [](long long c, const StepRange& r) { return r.minimum() != r.maximum() && (c < r.maximum() || c > r.minimum()); }},
            {controls->begin(), [](long long c, const StepRange& r) { return r.minimum() < c; }},
            {controls->rewind(), [](long long c, const StepRange& r) { return c - r.step() >= r.minimum(); }},
            {controls->ffwd(), [](long long c, const StepRange& r) { return c + r.step() <= r.maximum(); }},
            {controls->end(), [](long long c, const StepRange& r) { return c < r.maximum(); }},
        };
        for (const auto& t : targets) {
            const Predicate predicate = t.second;
            const boost::function<bool()> relevant = [cur, range, predicate] { return predicate(cur->value(), range->value()); };
            auto expression = boost::make_shared<pm::RelevanceExpression>(
                boost::make_shared<pm::PropertyPredicateDependentRelevance>(cur, relevant));
            expression->aand(boost::make_shared<pm::PropertyPredicateDependentRelevance>(range, relevant));
            appliers.push_back(std::make_unique<pb::RelevanceApplier>(
                boost::shared_ptr<const pm::RelevanceInterface>(expression), t.first,
                pb::RelevanceApplier::Manifestation_Sensitivity, pb::BindingInterface::WidgetUpdateMode_OnIdle));
        }
        controls->setAnimationType(type);
        controls->setIsLoopingOrBouncingFlag(manager.loopingOrBouncingFlag());
    }

    ~Impl()
    {
        currentStep.reset();
        stepRange.reset();
        appliers.clear();
        bindings.clear();
    }

    boost::shared_ptr<vantrex::PropertyAbstract<long long>> currentStep;
    boost::shared_ptr<vantrex::PropertyAbstract<StepRange>> stepRange;
    std::vector<std::unique_ptr<pb::RelevanceApplier>> appliers;
    std::vector<std::unique_ptr<pb::BindingInterface>> bindings;
};

PlaybackControlsBinding::PlaybackControlsBinding(PlaybackControls* controls, PlaybackControlsManagerInterface& manager,
                                                 AnimationType_e animationType)
    : m_impl(new Impl(controls, manager, animationType))
{
}

PlaybackControlsBinding::~PlaybackControlsBinding()
{
    delete m_impl;
}

} // namespace ui
} // namespace vantrex
