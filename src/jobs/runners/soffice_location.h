#pragma once

#include <QProcessEnvironment>
#include <QString>

namespace Varnethert {

// LibreOffice's soffice: KALEMBRITE_SOFFICE when it is set (empty, with a
// warning, when it names no existing file), else the first that exists of
// the copies beside the application and the system's installation. Empty
// when there is none.
QString findSoffice();

// The environment soffice runs in: this process's, with PATH replaced by the
// soffice folder followed by the system's program folders only.
QProcessEnvironment sofficeEnvironment(const QString& sofficePath);

} // namespace Varnethert
