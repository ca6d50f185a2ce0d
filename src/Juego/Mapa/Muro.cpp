#include "Juego/Mapa/Muro.h"

#include "Juego/Mapa/FormaPared.h"
#include "Juego/Registros/Registros.h"
#include "data/TablaTextos.h"

Muro::~Muro()
{
    if (configurada) LiberaForma();
}

int32_t Muro::Configura(int32_t nuevoEscenario, TramoPoligono* tramo)
{
    if (configurada) LiberaForma();
    Reinicia(nuevoEscenario);
    FormaVolumen* nueva = RegistroFormasVolumen::CreaPorNombre("Pared");
    FormaPared* pared = dynamic_cast<FormaPared*>(nueva);
    if (pared == nullptr) {
        delete nueva;
        return 0;  // configured without a zone
    }
    if (pared->SetTramo(tramo) != 0) {
        delete pared;
        LiberaForma();
        return 1;
    }
    forma = pared;
    return 0;
}

MuroEncaramable::~MuroEncaramable()
{
    if (configurada) LiberaForma();
}

const char* MuroEncaramable::GetTextoTipo() const
{
    return g_TablaTextos != nullptr ? g_TablaTextos->GetTextoNombre("MENC") : nullptr;
}

int32_t MuroEncaramable::Configura(int32_t nuevoEscenario, TramoPoligono* tramo)
{
    if (configurada) LiberaForma();
    flags |= AREA_ENCARAMABLE;
    if (Muro::Configura(nuevoEscenario, tramo) != 0) {
        LiberaForma();
        return 1;
    }
    numTipo = TIPO_AREA_MURO_ENCARAMABLE;
    return configurada ? 0 : 1;
}
