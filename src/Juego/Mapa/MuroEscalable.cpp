#include "Juego/Mapa/MuroEscalable.h"

#include "Juego/Mapa/FormaPared.h"
#include "Juego/Mapa/FormaValla.h"
#include "Juego/Registros/Registros.h"
#include "data/TablaTextos.h"

MuroEscalable::~MuroEscalable()
{
    if (configurada) LiberaForma();
}

const char* MuroEscalable::GetTextoTipo() const
{
    return g_TablaTextos != nullptr ? g_TablaTextos->GetTextoNombre("MESC") : nullptr;
}

int32_t MuroEscalable::Lee(int32_t nuevoEscenario, TramoPoligono* tramo)
{
    if (configurada) LiberaForma();
    Reinicia(nuevoEscenario);
    FormaVolumen* nueva = RegistroFormasVolumen::CreaPorNombre("Pared");
    auto* pared = dynamic_cast<FormaPared*>(nueva);
    if (pared == nullptr || pared->SetTramo(tramo) != 0) {
        delete nueva;
        LiberaForma();
        return 1;
    }
    forma = pared;
    return 0;
}

Valla::~Valla()
{
    if (configurada) LiberaForma();
}

const char* Valla::GetTextoTipo() const
{
    return g_TablaTextos != nullptr ? g_TablaTextos->GetTextoNombre("VALL") : nullptr;
}

int32_t Valla::Lee(int32_t parametro, Bicho* valla)
{
    if (configurada) LiberaForma();
    flags |= AREA_VALLA;
    Reinicia(parametro);
    FormaVolumen* nueva = RegistroFormasVolumen::CreaPorNombre("Valla");
    auto* zona = dynamic_cast<FormaValla*>(nueva);
    if (zona == nullptr || zona->SetValla(valla) != 0) {
        delete nueva;
        LiberaForma();
        return 1;
    }
    forma = zona;
    return 0;
}

const DatosValla* Valla::GetLinea() const
{
    const auto* zona = dynamic_cast<const FormaValla*>(forma);
    return zona != nullptr ? zona->GetDatosValla() : nullptr;
}
