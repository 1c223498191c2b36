#include "ponto.h"

ponto::ponto() = default;

ponto::ponto(double longitude, double latitude) : longitude(longitude), latitude(latitude) {}

namespace {

// Queued signals and QVariant carry points and point lists under these names.
void registrarPonto()
{
    qRegisterMetaType<ponto>("ponto");
    qRegisterMetaType<QList<ponto>>("QList<ponto>");
}

} // namespace

Q_CONSTRUCTOR_FUNCTION(registrarPonto)
