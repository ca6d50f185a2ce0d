#include "Juego/Ordenes/GrabaCargaOrden.h"

#include <type_traits>

#include "Juego/Comun/GrabaCargaReferencias.h"
#include "data/GrabaCarga.h"

namespace {

// A world position: 12 bytes of x, y, z, then its polygon reference.
int32_t Posicion(int32_t d, PosMundo& p, FlujoGrabaCarga* f)
{
    Vector3D v{p.x, p.y, p.z};
    if (GrabaCargaPosMundo(d, &v, &p.poligono, f)) return 1;
    p.x = v.x;
    p.y = v.y;
    p.z = v.z;
    return 0;
}

template <class T>
int32_t Valor(int32_t d, T& valor, FlujoGrabaCarga* f)
{
    return GrabaCargaValor(d, &valor, f);
}

int32_t Bicho_(int32_t d, Bicho*& b, FlujoGrabaCarga* f) { return GrabaCargaBicho(d, &b, f); }

int32_t Fachada(int32_t d, DescripcionFachada*& fachada, FlujoGrabaCarga* f)
{
    return GrabaCargaPunteroDescripcionFachada(d, &fachada, f);
}

// The fields of each kind, in their saved order; each chain stops at the first failure.
struct GrabaParametros {
    int32_t d;
    FlujoGrabaCarga* f;
    Orden* orden;

    // The kind-0 block is empty: the run flag stands in for it (and so is saved twice).
    int32_t operator()(ParametrosNinguno&) const { return Valor(d, orden->correr, f); }
    int32_t operator()(ParametrosPunto& p) const { return Posicion(d, p.pos, f); }
    int32_t operator()(ParametrosBicho& p) const { return Bicho_(d, p.bicho, f); }
    int32_t operator()(ParametrosDummy& p) const { return GrabaCargaPunteroDummy(d, &p.dummy, f); }
    int32_t operator()(ParametrosDireccion& p) const { return Valor(d, p.valor, f); }
    int32_t operator()(ParametrosValla& p) const
    {
        return Bicho_(d, p.valla, f) || Valor(d, p.datoA, f) || Posicion(d, p.posA, f) || Valor(d, p.datoB, f) ||
               Posicion(d, p.posB, f);
    }
    int32_t operator()(ParametrosDosValores& p) const { return Valor(d, p.valor1, f) || Valor(d, p.valor2, f); }
    int32_t operator()(ParametrosTeclas& p) const
    {
        for (uint8_t& tecla : p.teclas)
            if (Valor(d, tecla, f)) return 1;
        return 0;
    }
    int32_t operator()(ParametrosPared& p) const { return GrabaCargaTramo(d, &p.tramo, f) || Posicion(d, p.pos, f); }
    int32_t operator()(ParametrosFachada& p) const
    {
        return Fachada(d, p.fachada, f) || Posicion(d, p.posA, f) || Posicion(d, p.posB, f);
    }
    int32_t operator()(ParametrosFachadaCable& p) const
    {
        return Fachada(d, p.fachada, f) || Posicion(d, p.posA, f) || Posicion(d, p.posB, f) ||
               GrabaCargaPunteroCable(d, &p.cable, f);
    }
    int32_t operator()(ParametrosFachadaValla& p) const
    {
        return Fachada(d, p.fachada, f) || Posicion(d, p.posA, f) || Posicion(d, p.posB, f) || Bicho_(d, p.valla, f);
    }
    int32_t operator()(ParametrosDosPuntos& p) const { return Posicion(d, p.posA, f) || Posicion(d, p.posB, f); }
    int32_t operator()(ParametrosSoltarObjeto& p) const { return Bicho_(d, p.portador, f) || Bicho_(d, p.objeto, f); }
    int32_t operator()(ParametrosPasarObjeto& p) const
    {
        return Bicho_(d, p.receptor, f) || Bicho_(d, p.dador, f) || Bicho_(d, p.objeto, f) || Valor(d, p.columna, f) ||
               Valor(d, p.fila, f) || Valor(d, p.dato, f);
    }
    int32_t operator()(ParametrosColocarObjeto& p) const
    {
        return Bicho_(d, p.personaje, f) || Bicho_(d, p.objeto, f) || Valor(d, p.columna, f) || Valor(d, p.fila, f) ||
               Valor(d, p.dato, f);
    }
    // The position first, then the facade.
    int32_t operator()(ParametrosMoverFachada& p) const { return Posicion(d, p.pos, f) || Fachada(d, p.fachada, f); }
    int32_t operator()(ParametrosPregunta& p) const { return Valor(d, p.valor, f); }
    int32_t operator()(ParametrosDosBichos& p) const { return Bicho_(d, p.bichoA, f) || Bicho_(d, p.bichoB, f); }
    // A backpack cell is not saved: the order is loaded without it.
    int32_t operator()(ParametrosCasillaMochila&) const { return 0; }
    int32_t operator()(ParametrosTrampa& p) const
    {
        return Bicho_(d, p.objeto, f) || Bicho_(d, p.objetivo, f) || Posicion(d, p.pos, f);
    }
    // No order type carries three values: there is no saved form of them.
    int32_t operator()(ParametrosTresValores&) const { return 1; }
    int32_t operator()(ParametrosEvento& p) const { return Valor(d, p.valor, f); }
};

}  // namespace

void GetGrabadorOrden(int32_t tipo, GrabadorOrden* salida)
{
    if (salida) *salida = GetTipoOrden(tipo) ? &GrabaCargaOrden : nullptr;
}

int32_t GrabaCargaOrden(int32_t direccion, FlujoGrabaCarga* flujo, Orden* orden)
{
    if (!flujo || !orden) return 1;
    int32_t tipo = orden->tipo;
    if (direccion) {
        if (GetTipoParametrosOrden(tipo) != orden->GetTipoParametros()) return 1;
        if (Valor(direccion, tipo, flujo)) return 1;
    } else {
        if (Valor(direccion, tipo, flujo)) return 1;
        if (!orden->SetTipo(tipo)) return 1;
    }
    if (std::visit(GrabaParametros{direccion, flujo, orden}, orden->parametros)) return 1;
    return Valor(direccion, orden->correr, flujo);
}
