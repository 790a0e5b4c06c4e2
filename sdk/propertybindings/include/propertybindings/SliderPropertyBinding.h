#pragma once
// A slider bound to a numeric property whose range and step are a second
// property (SliderProperties<T>). The slider always runs from 0 to 1000: a
// value v sits at 1000 (v - min) / (max - min), rounded half away from zero
// (1000 above max; 0 below min and for an empty range), and a position p
// stands for getFinalInternal(p / 1000 (max - min) + min). Single and page
// step are the position of min + step. Moving the slider writes the
// property and snaps the slider to the stored value; a value the property
// refuses is shown to the user and the slider snaps back. While the slider
// is held, the page manager withholds the buffers of interrupted drawings
// and redraws them at idle. The slider must outlive the binding.

#include <propertybindings/QObjectPropertyBinding.h>

#include <vxsdkpropertybindings_qt/BindingFailure.h>
#include <vxsdkpropertybindings_qt/qwidgetobservable/QAbstractSliderObservable.h>

#include <vxsdkintegrationmanager/PageManagerInterface.h>
#include <vxsdkintegrationmanager/RenderDeciders.h>
#include <vxsdkintegrationmanager_qt/Manager.h>
#include <vxsdkpropertymanager/SliderProperties.h>

#include <boost/make_shared.hpp>

#include <QAbstractSlider>

namespace vantrex {
namespace sdk {
namespace ui {
namespace dialogs {
namespace propertybindings {

template <typename T>
class SliderPropertyBinding : public QObjectPropertyBinding<T> {
public:
    using SliderRange = propertymanager::SliderProperties<T>;
    using SliderRangePtr = boost::shared_ptr<vantrex::PropertyAbstract<SliderRange>>;

    static const int m_widgetMin = 0;
    static const int m_widgetMax = 1000;

    SliderPropertyBinding(QAbstractSlider& slider, boost::shared_ptr<vantrex::PropertyAbstract<T>> property,
                          SliderRangePtr sliderProperties, BindingInterface::WidgetUpdateMode_e mode)
        : QObjectPropertyBinding<T>(std::move(property), mode)
        , m_slider(&slider)
        , m_sliderProperties(std::move(sliderProperties))
        , m_sliderObservable(&slider)
        , m_interruptedPlotRepairer(boost::make_shared<vantrex::sdk::integration::InterruptedPlotRepairer>())
    {
        init();
    }

    SliderPropertyBinding(QAbstractSlider& slider, propertymanager::UIStylePropertyAbstract<T>& property,
                          SliderRangePtr sliderProperties, BindingInterface::WidgetUpdateMode_e mode)
        : QObjectPropertyBinding<T>(property, mode)
        , m_slider(&slider)
        , m_sliderProperties(std::move(sliderProperties))
        , m_sliderObservable(&slider)
        , m_interruptedPlotRepairer(boost::make_shared<vantrex::sdk::integration::InterruptedPlotRepairer>())
    {
        init();
        m_slider->setVisible(property.isVisible());
        m_slider->setEnabled(property.isSensitive());
    }

    ~SliderPropertyBinding() override
    {
        m_interruptedPlotRepairer.reset();
        m_connections.clear();
    }

    void updateWidget() override
    {
        if (m_updatingWidget)
            return;
        struct Reset {
            bool& flag;
            qwidgetobservable::QAbstractSliderObservable& observable;
            ~Reset()
            {
                observable.resumeListeningToSignals();
                flag = false;
            }
        } reset{m_updatingWidget, m_sliderObservable};
        m_updatingWidget = true;
        m_sliderObservable.stopListeningToSignals();
        m_slider->setValue(convertInternalValueToWidget(this->property().value()));
        if (this->widgetUpdateMode() == BindingInterface::WidgetUpdateMode_Immediate)
            m_slider->repaint();
    }

    void updateVisibility() override { m_slider->setVisible(this->uiProperty().isVisible()); }
    void updateSensitivity() override { m_slider->setEnabled(this->uiProperty().isSensitive()); }

protected:
    // Turns a computed value into T.
    virtual T getFinalInternal(double value) = 0;

    // The nearest int, halves away from zero.
    static int round(double value) { return static_cast<int>(value > 0 ? value + 0.5 : value - 0.5); }

private:
    void init()
    {
        using boost::placeholders::_1;
        m_connections.add(m_sliderObservable.connectMoved(boost::bind(&SliderPropertyBinding::sliderMoved, this, _1)));
        m_connections.add(m_sliderObservable.connectPressed(boost::bind(&SliderPropertyBinding::sliderPressed, this)));
        m_connections.add(m_sliderObservable.connectReleased(boost::bind(&SliderPropertyBinding::sliderReleased, this)));
        m_connections.add(m_sliderProperties->connectSignalValueChanged(
            boost::bind(&SliderPropertyBinding::sliderPropertiesChanged, this, _1)));
        // A range change may move the slider: not a user's move.
        m_sliderObservable.stopListeningToSignals();
        m_slider->setRange(m_widgetMin, m_widgetMax);
        m_sliderObservable.resumeListeningToSignals();
        m_updatingWidget = false;
        static_cast<PropertyBindingInterface*>(this)->updateWidget();
        setStepSize(m_sliderProperties->value().step());
    }

    void sliderPropertiesChanged(const SliderRange& range)
    {
        setStepSize(range.step());
        static_cast<PropertyBindingInterface*>(this)->updateWidget();
    }

    void setStepSize(T step)
    {
        const int q = convertInternalValueToWidget(static_cast<T>(m_sliderProperties->value().minimum() + step));
        m_slider->setSingleStep(q);
        m_slider->setPageStep(q);
    }

    int convertInternalValueToWidget(T value) const
    {
        const SliderRange range = m_sliderProperties->value();
        const double min = static_cast<double>(range.minimum());
        const double max = static_cast<double>(range.maximum());
        const double v = static_cast<double>(value);
        double f;
        if (v > max)
            f = 1.0;
        else if (min > v)
            f = 0.0;
        else if (max == min)
            f = 0.0;
        else
            f = (v - min) / (max - min);
        return round(f * 1000.0);
    }

    T convertWidgetValueToInternal(int position)
    {
        const SliderRange range = m_sliderProperties->value();
        const double min = static_cast<double>(range.minimum());
        const double max = static_cast<double>(range.maximum());
        return getFinalInternal(position / 1000.0 * (max - min) + min);
    }

    virtual void sliderMoved(int position)
    {
        const T value = convertWidgetValueToInternal(position);
        runReportingFailure([&] { this->property().setValue(value); });
        static_cast<PropertyBindingInterface*>(this)->updateWidget();
    }

    virtual void sliderPressed()
    {
        vantrex::sdk::integration::Manager::getInstance().getPageManager().pushPageRenderDecider(
            m_interruptedPlotRepairer);
    }

    virtual void sliderReleased()
    {
        vantrex::sdk::integration::Manager::getInstance().getPageManager().popPageRenderDecider();
    }

    QAbstractSlider* m_slider;
    SliderRangePtr m_sliderProperties;
    qwidgetobservable::QAbstractSliderObservable m_sliderObservable;
    SignalConnectionCollection m_connections;
    bool m_updatingWidget = false;
    boost::shared_ptr<vantrex::sdk::integration::InterruptedPlotRepairer> m_interruptedPlotRepairer;
};

} // namespace propertybindings
} // namespace dialogs
} // namespace ui
} // namespace sdk
} // namespace vantrex
