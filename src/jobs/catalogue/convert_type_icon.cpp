/*
 * Looks up the icon keys of conversion kinds and task groups in the catalogue and turns a key into
 * a Qt resource path. An unknown kind still gets a usable key, but an unknown group gets an empty
 * one, from which iconResourcePath would build ":/resources/icons/.png".
 */
#include "jobs/catalogue/convert_type_icon.h"

#include "jobs/catalogue/conversion_catalogue.h"

QString iconResourcePath(const char* key)
{
    return QStringLiteral(":/resources/icons/") + QLatin1String(key) + QStringLiteral(".png");
}

const char* convertTypeIconKey(KalembriteKinds::ConvertType type)
{
    const Varnethert::ConversionKind* row = Varnethert::conversionKind(type);
    return row ? row->iconKey : "image_convert";
}

QString convertTypeIcon(KalembriteKinds::ConvertType type)
{
    return iconResourcePath(convertTypeIconKey(type));
}

const char* convertCategoryIconKey(KalembriteKinds::ConvertCategory category)
{
    const Varnethert::ConversionGroup* row = Varnethert::conversionGroup(category);
    return row ? row->iconKey : "";
}
