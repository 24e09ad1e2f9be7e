// The form's reading of one component (form/Reading.h) as the Qt types a
// component's accessible interface answers with. It holds the widget and
// finds its component when asked: a reader may ask while the window is
// still building it, and is then told nothing.
#pragma once

#include "form/Reading.h"

#include <QString>
#include <optional>

class QObject;
class QWidget;
class TFormWindow;

class TReaderFacts {
public:
    // The facts of a widget of the window; none for any other object.
    static std::optional<TReaderFacts> Of(QObject* object);

    QWidget* Widget() const { return widget_; }
    std::optional<talvane::TComponentId> Id() const;

    talvane::TRole Role() const { return Reading().Role; }
    QString Name() const;
    QString Value() const;
    QString Description() const;
    bool Shown() const { return Reading().Shown; }

private:
    TReaderFacts(TFormWindow* window, QWidget* widget) : window_(window), widget_(widget) {}
    talvane::TReading Reading() const;

    TFormWindow* window_;
    QWidget* widget_;
};
