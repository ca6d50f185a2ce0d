#include "Juego/Escenarios/GestoresMundoEnCurso.h"
#include "Juego/Intendencia/CambiosSectores.h"

#include "Juego/Comun/GrabaCargaReferencias.h"
#include "Juego/Geometria/GeometriaEscenario.h"
#include "Juego/Geometria/ListaGeometriasEscenario.h"
#include "Juego/Geometria/PoligonoMapa.h"
#include "Juego/Intendencia/GrabaCargaIntendencia.h"
#include "Juego/Intendencia/MisionIntendencia.h"
#include "Juego/Bichos/ConsultasMundoEnCurso.h"
#include "Juego/Percepcion/EscenasDeMundo.h"
#include "data/GrabaCarga.h"

namespace {

NavegacionCambiosSectores* s_navegacion = nullptr;

constexpr uint32_t MAX_CAMBIOS = 1u << 24;
// A change, and a polygon with its value, as the save stores them: a polygon reference (two
// 32-bit indices) and a 32-bit word.
constexpr uint32_t TAM_PAR = 12;

}  // namespace

void PonNavegacionCambiosSectores(NavegacionCambiosSectores* navegacion) { s_navegacion = navegacion; }
NavegacionCambiosSectores* GetNavegacionCambiosSectores() { return s_navegacion; }

int32_t CambiosSectores::Inicializa()
{
    cambios.clear();
    configurado = 1;
    return 0;
}

void CambiosSectores::Libera()
{
    cambios.clear();
    configurado = 0;
}

void CambiosSectores::Cambia(PoligonoMapa* poligono, uint32_t flags)
{
    const uint32_t antes = poligono->flags;
    poligono->flags = flags;
    if (s_navegacion) {
        s_navegacion->NotificaPathToolsB(poligono, antes ^ flags);
        s_navegacion->ReiniciaContadoresRuta();
    }
    cambios.push_back({poligono, int32_t(flags)});
}

void CambiosSectores::PonFlagsSector(PoligonoMapa* poligono, uint32_t bits)
{
    if (poligono) Cambia(poligono, poligono->flags | bits);
}

void CambiosSectores::QuitaFlagsSector(PoligonoMapa* poligono, uint32_t bits)
{
    if (poligono) Cambia(poligono, poligono->flags & ~bits);
}

void CambiosSectores::NotificaCambio(PoligonoMapa* poligono)
{
    if (!poligono) return;
    MisionIntendencia* mision = GetMisionIntendencia();
    if (mision && HayMundoEnCurso()) mision->ReiniciaCamaraEscenario(GetEscenarioDePoligonoMundoEnCurso(poligono));
    if (s_navegacion) s_navegacion->NotificaPathTools(poligono);
}

void CambiosSectores::Reaplica()
{
    for (const Cambio& c : cambios)
        if (c.poligono) c.poligono->flags = uint32_t(c.flags) & ~FLAG_NO_REAPLICADO;
}

namespace {

// One polygon array's dynamic values: the polygons whose value is not 0, in array order. On load
// a polygon that is not one of the array's fails.
int32_t SerializaArray(int32_t direccion, PoligonoMapa* poligonos, uint32_t numero, FlujoGrabaCarga* flujo)
{
    uint32_t cuenta = 0;
    if (direccion)
        for (uint32_t i = 0; i < numero; ++i) cuenta += poligonos[i].ocupacionSuelo != 0 ? 1 : 0;
    if (GrabaCargaCuenta(direccion, cuenta, TAM_PAR, numero, flujo)) return 1;
    if (direccion) {
        for (uint32_t i = 0; i < numero; ++i) {
            PoligonoMapa* p = &poligonos[i];
            uint32_t valor = p->ocupacionSuelo;
            if (valor != 0 && (GrabaCargaPunteroPoligono(GRABA, &p, flujo) || GrabaCargaValor(GRABA, &valor, flujo)))
                return 1;
        }
        return 0;
    }
    for (uint32_t i = 0; i < cuenta; ++i) {
        PoligonoMapa* p = nullptr;
        uint32_t valor = 0;
        if (GrabaCargaPunteroPoligono(CARGA, &p, flujo) || GrabaCargaValor(CARGA, &valor, flujo)) return 1;
        if (!p || p < poligonos || p >= poligonos + numero || valor > UINT16_MAX) return 1;
        p->ocupacionSuelo = uint16_t(valor);
    }
    return 0;
}

}  // namespace

int32_t CambiosSectores::Serializa(int32_t direccion, FlujoGrabaCarga* flujo, Mundo& mundo)
{
    const ListaGeometriasEscenario* geometrias = GetGeometriasDe(mundo);
    const int32_t n = geometrias ? geometrias->GetNumGeometrias() : 0;
    for (int32_t i = 0; i < n; ++i) {
        GeometriaEscenario* g = geometrias->GetGeometria(i);
        if (!g) continue;
        if (SerializaArray(direccion, g->poligonos, g->numPoligonos, flujo) ||
            SerializaArray(direccion, g->poligonosSuperiores, g->numPoligonosSuperiores, flujo))
            return 1;
    }
    return 0;
}

int32_t CambiosSectores::GrabaCarga(int32_t direccion, FlujoGrabaCarga* flujo, Mundo& mundo)
{
    if (!direccion) cambios.clear();
    uint32_t cuenta = uint32_t(cambios.size());
    if (GrabaCargaValor(direccion, &configurado, flujo) ||
        GrabaCargaCuenta(direccion, cuenta, TAM_PAR, MAX_CAMBIOS, flujo))
        return 1;
    if (!direccion) {
        configurado = configurado != 0 ? 1 : 0;
        cambios.resize(cuenta);
    }
    for (Cambio& c : cambios) {
        if (GrabaCargaPunteroPoligono(direccion, &c.poligono, flujo) || GrabaCargaValor(direccion, &c.flags, flujo))
            return 1;
        if (!direccion && !c.poligono) return 1;
    }
    if (Serializa(direccion, flujo, mundo)) return 1;
    if (!direccion) Reaplica();
    return 0;
}
