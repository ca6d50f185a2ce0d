// Activity 31: searching the nearby points. The soldier gathers the search points of his scenario
// that lie near him (all of them in an interior), then walks to them one after the other, nearest
// first, and looks round at each for 100 ticks. Points he cannot reach, or only by a long way
// round, are dropped unvisited.
#include <algorithm>
#include <cstring>
#include <new>

#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/ConsultasBicho.h"
#include "Juego/Bichos/DatosVentana.h"
#include "Juego/Escenarios/Escenario.h"
#include "Juego/Geometria/AccesosBicho.h"
#include "Juego/Geometria/GeometriaEscenario.h"
#include "Juego/IA/ComporAlemanScript.h"
#include "Juego/Motores/GestorMovimiento.h"

namespace {

constexpr int32_t FASE_31_VA = 103;
constexpr int32_t FASE_31_MIRA = 104;
constexpr int32_t TICKS_MIRAR_PUNTO = 100;
constexpr float CERCA_2 = 400.0f * 400.0f;
constexpr float CAMINO_MAXIMO = 600.0f;
// A point of another scenario counts as this far, so it comes after every point of his own.
constexpr float DISTANCIA_OTRO_ESCENARIO = 999999995904.0f;
constexpr int32_t CAPACIDAD_INICIAL = 8;
constexpr int32_t CRECIMIENTO = 4;
constexpr uint32_t RUTA_PROPIA = 64;
constexpr uint32_t RUTA_AJENA = 65;

float Distancia2(const Vector3D& a, const Vector3D& b)
{
    const float dx = a.x - b.x, dy = a.y - b.y, dz = a.z - b.z;
    return dx * dx + dy * dy + dz * dz;
}

}  // namespace

// ---- The point list ---------------------------------------------------------------------------

bool ComporAlemanScript::AnadePuntoRegistro(const PosicionObjetivo& punto)
{
    if (numPuntos >= capacidadPuntos || !puntos) {
        const int32_t capacidad = puntos ? capacidadPuntos + CRECIMIENTO : CAPACIDAD_INICIAL;
        std::unique_ptr<PosicionObjetivo[]> nuevo(new (std::nothrow) PosicionObjetivo[size_t(capacidad)]);
        if (!nuevo) return false;
        for (int32_t i = 0; i < numPuntos && puntos; ++i) nuevo[size_t(i)] = puntos[size_t(i)];
        puntos = std::move(nuevo);
        capacidadPuntos = capacidad;
    }
    puntos[size_t(numPuntos++)] = punto;
    return true;
}

void ComporAlemanScript::VaciaPuntosRegistro()
{
    numPuntos = 0;
    capacidadPuntos = CAPACIDAD_INICIAL;
    puntos.reset(new (std::nothrow) PosicionObjetivo[CAPACIDAD_INICIAL]);
    if (!puntos) capacidadPuntos = 0;
}

bool ComporAlemanScript::RecogePuntosRegistro()
{
    if (dueno == nullptr) return false;
    const Escenario* escenario = GetEscenarioGrafico(GetEscenarioDePoligono(dueno->GetPoligono()));
    if (escenario == nullptr) return false;
    // An interior counts all its points, however far.
    const bool todos = escenario->tipo == Escenario::TIPO_3D;
    bool alguno = false;
    for (const PuntoInteresante& p : escenario->puntosInteresantes) {
        if (!todos && Distancia2(p.posicion, dueno->GetPosicion()) >= CERCA_2) continue;
        alguno = AnadePuntoRegistro({p.posicion, p.poligono}) || alguno;
    }
    if (todos) {
        // And the far side of each of its windows.
        for (const Bicho* ventana : escenario->ventanas) {
            const DatosVentana* datos = DatosDeVentana(ventana);
            const Bicho* otroLado = datos != nullptr ? datos->enlazada : nullptr;
            if (otroLado == nullptr || otroLado->GetPoligono() == nullptr) continue;
            alguno = AnadePuntoRegistro({otroLado->GetPosicion(), otroLado->GetPoligono()}) || alguno;
        }
    }
    return alguno;
}

PosicionObjetivo ComporAlemanScript::ExtraePuntoCercano()
{
    if (numPuntos <= 0 || !puntos || dueno == nullptr) return {};
    const int32_t propio = GetEscenarioDePoligono(dueno->GetPoligono());
    int32_t mejor = 0;
    float menor = 0.0f;
    for (int32_t i = 0; i < numPuntos; ++i) {
        const PosicionObjetivo& p = puntos[size_t(i)];
        const float d = GetEscenarioDePoligono(p.poligono) != propio ? DISTANCIA_OTRO_ESCENARIO
                                                                     : Distancia2(p.posicion, dueno->GetPosicion());
        if (i == 0 || d < menor) {
            mejor = i;
            menor = d;
        }
    }
    const PosicionObjetivo elegido = puntos[size_t(mejor)];
    for (int32_t i = mejor; i + 1 < numPuntos; ++i) puntos[size_t(i)] = puntos[size_t(i + 1)];
    --numPuntos;
    return elegido;
}

// ---- The activity -----------------------------------------------------------------------------

void ComporAlemanScript::IniciaRegistrar()
{
    VaciaPuntosRegistro();
    if (!RecogePuntosRegistro()) {
        VuelveARutina();
        return;
    }
    args.act31Byte = 1;
    IniciaRegistrarPuntos();
}

void ComporAlemanScript::IniciaRegistrarPuntos()
{
    if (TerminaEstado(0) == 1) {
        peticionPendiente = 2;
        actividadPendiente = 31;
        AplazaHastaEnfundar(1);
        return;
    }
    EmpiezaActividad(31, 0);
    CambiaEstadoRegistrar(FASE_31_VA, false);
}

void ComporAlemanScript::CambiaEstadoRegistrar(int32_t estado, bool dejaActual)
{
    if (dejaActual) {
        switch (bloque.faseActividad) {
        case FASE_31_VA:
            if (gestorMovimiento) gestorMovimiento->Cancela();
            if (conoVision) conoVision->Detiene();
            break;
        case FASE_31_MIRA:
            if (conoVision) conoVision->Detiene();
            break;
        default:
            // Leaving a phase that is not one of this activity's ends it, and nothing follows.
            VuelveARutina();
            return;
        }
    }
    if (estado == FASE_31_VA) {
        PonFase(FASE_31_VA);
        if (conoVision) conoVision->Barre();
        const int32_t propio = dueno != nullptr ? GetEscenarioDePoligono(dueno->GetPoligono()) : -1;
        while (numPuntos > 0 && gestorMovimiento) {
            const PosicionObjetivo punto = ExtraePuntoCercano();
            const bool ajeno = GetEscenarioDePoligono(punto.poligono) != propio || !args.act31Byte;
            const uint32_t ruta = ajeno ? RUTA_AJENA : RUTA_PROPIA;
            const PosMundo destino{punto.posicion.x, punto.posicion.y, punto.posicion.z, punto.poligono};
            if (gestorMovimiento->IrAPosicion(destino, 5.5f, 1, 0, 1, 7, ruta)) continue;
            if (gestorMovimiento->CalculaDistanciaCamino(destino, 7, ruta) < CAMINO_MAXIMO) return;
            gestorMovimiento->Cancela();
        }
        VuelveARutina();
        return;
    }
    if (estado == FASE_31_MIRA) {
        PonFase(FASE_31_MIRA);
        if (conoVision) conoVision->PonEstadoFijo();
        args.act31Palabra = TICKS_MIRAR_PUNTO;
        return;
    }
    VuelveARutina();
}

void ComporAlemanScript::ActualizaRegistrar()
{
    if (ReaccionaAEstimulo(true)) return;
    switch (bloque.faseActividad) {
    case FASE_31_VA: {
        const int32_t e = gestorMovimiento ? gestorMovimiento->GetEstado() : GM_FALLIDO;
        if (e == GM_CONSEGUIDO || e == GM_FALLIDO) CambiaEstadoRegistrar(FASE_31_MIRA, true);
        return;
    }
    case FASE_31_MIRA:
        if (--args.act31Palabra > 0) return;
        if (numPuntos > 0)
            CambiaEstadoRegistrar(FASE_31_VA, true);
        else
            VuelveARutina();
        return;
    default: VuelveARutina(); return;
    }
}

void ComporAlemanScript::TerminaRegistrar()
{
    args.act31Byte = 0;
    // The end is already the return to the routine: from any other phase there is nothing to
    // wind down, and asking for the return again would end this activity once more.
    if (bloque.faseActividad == FASE_31_VA) {
        if (gestorMovimiento) gestorMovimiento->Cancela();
        if (conoVision) conoVision->Detiene();
    } else if (bloque.faseActividad == FASE_31_MIRA) {
        if (conoVision) conoVision->Detiene();
    }
}
