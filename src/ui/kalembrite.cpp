#include "ui/kalembrite.h"

Kalembrite::Kalembrite(QWidget* parent) : QMainWindow(parent)
{
    resize(1100, 720);
}

Kalembrite::~Kalembrite() = default;
