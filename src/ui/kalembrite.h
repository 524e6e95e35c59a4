#pragma once

#include <QMainWindow>

#include "conversion/convert_kinds.h"

// The main window.
class Kalembrite : public QMainWindow, public KalembriteKinds {
    Q_OBJECT
public:
    explicit Kalembrite(QWidget* parent = nullptr);
    ~Kalembrite() override;
};
