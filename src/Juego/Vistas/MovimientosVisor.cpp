#include "Juego/Vistas/MovimientosVisor.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdlib>

#include "EngineGrafico/Objetos3D/GETransformacion.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/ConsultasBicho.h"
#include "Juego/Bichos/ReferenciaObjetivo.h"
#include "Juego/Escenarios/Escenario.h"
#include "Juego/Comun/GrabaCargaReferencias.h"
#include "data/GrabaCarga.h"

// ---- The glide and the follow ----

void MovimientoVisorPosicion::IniciaPunto(V_Visor* v, float x, float y, float aceleracion, float maxima)
{
    enlace.Desenlaza();
    visor = v;
    Destino[0] = x;
    Destino[1] = y;
    Espera = 0;
    Aceleracion = aceleracion;
    Maxima = maxima;
    velocidad = 0.0f;
    Activo = 1;
}

void MovimientoVisorPosicion::IniciaBicho(V_Visor* v, Bicho* bicho, float aceleracion, float maxima)
{
    visor = v;
    Espera = 0;
    Aceleracion = aceleracion;
    Maxima = maxima;
    velocidad = 0.0f;
    enlace.Enlaza(bicho);
    if (bicho && v && v->GetRender3D()) {
        float p[3];
        GetPosicionSeguida(*bicho, p);
        v->GetTransformacion().Proyecta(Destino, p);
    }
    Activo = 1;
}

void MovimientoVisorPosicion::Libera()
{
    Activo = 0;
    enlace.Desenlaza();
}

void MovimientoVisorPosicion::EsperaCambioEscenario()
{
    Espera = 10;
    velocidad = 0.0f;
}

Bicho* MovimientoVisorPosicion::GetBicho() const { return BichoDeEnlace(enlace); }

void MovimientoVisorPosicion::SetDestino(const float punto[2])
{
    Destino[0] = punto[0];
    Destino[1] = punto[1];
}

void MovimientoVisorPosicion::GetPosicionSeguida(const Bicho& bicho, float salida[3])
{
    salida[0] = bicho.GetPosicion().x;
    salida[1] = bicho.GetPosicion().y;
    salida[2] = bicho.GetPosicion().z + (bicho.GetVolumenColision() ? 25.0f : 0.0f);
}

bool MovimientoVisorPosicion::Paso()
{
    if (!visor) return true;
    float c[2];
    visor->GetCentro(c);
    const float d[2] = {Destino[0] - c[0], Destino[1] - c[1]};
    const float distancia = std::sqrt(d[0] * d[0] + d[1] * d[1]);
    float nuevo[2] = {Destino[0], Destino[1]};
    bool terminado = true;
    if (distancia > 3.0f) {
        velocidad = std::min(velocidad + Aceleracion, Maxima);
        if (distancia >= velocidad) {
            nuevo[0] = c[0] + d[0] * velocidad / distancia;
            nuevo[1] = c[1] + d[1] * velocidad / distancia;
            terminado = false;
        }
    }
    const bool sigue = enlace.IsEnlazado();
    if (terminado && !sigue) velocidad = 0.0f;
    float o[2] = {nuevo[0] - c[0], nuevo[1] - c[1]};
    for (float& v : o)
        if (std::fabs(v) < 0.001f) v = 0.0f;
    if (o[0] == 0.0f && o[1] == 0.0f) {
        if (!sigue) velocidad = 0.0f;
        return true;
    }
    visor->Desplaza(o, true);
    return terminado;
}

bool MovimientoVisorPosicion::Actualiza()
{
    Bicho* bicho = GetBicho();
    if (Espera > 0) --Espera;
    if (Espera != 0 && (!bicho || !visor || bicho->GetEscenario() == visor->GetNumEscenario())) return false;
    if (!enlace.IsEnlazado()) return Paso();
    if (!bicho || !visor) return false;
    float p[3];
    GetPosicionSeguida(*bicho, p);
    if (bicho->GetEscenario() != visor->GetNumEscenario()) {
        // The viewer goes to the scenario the bicho is shown in without keeping this follow: it is
        // handed over to the next camera update, and this object is gone once the call returns. A
        // scenario shown through the viewer's own goes on being followed here.
        const Escenario* registro = GetEscenarioGrafico(bicho->GetEscenario());
        if (!registro || registro->padre == -1) {
            visor->SetEscenario(bicho->GetEscenario(), p, -1, FLT_MAX, FLT_MAX, 1.0f, nullptr, false);
            return false;
        }
        if (registro->padre != visor->GetNumEscenario()) {
            visor->SetEscenario(registro->padre, p, -1, FLT_MAX, FLT_MAX, 1.0f, nullptr, false);
            return false;
        }
    }
    if (!visor->GetRender3D()) return false;
    visor->GetTransformacion().Proyecta(Destino, p);
    Paso();
    // A follow never finishes by itself.
    return false;
}

int32_t MovimientoVisorPosicion::GrabaCarga(int32_t direccion, FlujoGrabaCarga* flujo, V_Visor* visorCarga)
{
    if (!direccion) {
        Libera();
        visor = visorCarga;
        Destino[0] = Destino[1] = 0.0f;
        Espera = 0;
        Aceleracion = Maxima = velocidad = 0.0f;
    }
    if (GrabaCargaValor(direccion, &Activo, flujo)) return 1;
    if (!Activo) return 0;
    if (GrabaCargaReferenciaBicho(direccion, &enlace, flujo)) {
        Libera();
        return 1;
    }
    if (GrabaCargaValor(direccion, &Destino[0], flujo) || GrabaCargaValor(direccion, &Destino[1], flujo) ||
        GrabaCargaValor(direccion, &Espera, flujo) || GrabaCargaValor(direccion, &Aceleracion, flujo) ||
        GrabaCargaValor(direccion, &Maxima, flujo) || GrabaCargaValor(direccion, &velocidad, flujo))
        return 1;
    return 0;
}

// ---- Zoom animations ----

void ZoomVisor::Inicia(V_Visor* v, float desde, float hasta, float factor, int32_t pasos, int32_t tipo)
{
    visor = v;
    Zoom = desde;
    Objetivo = hasta;
    Factor = factor;
    Pasos = pasos;
    Tipo = tipo;
    cuentaAsiento = 0;
    empezado = asentando = HastaObjetivo = 0;
    Activo = 1;
}

void ZoomVisor::IniciaHastaObjetivo(V_Visor* v, float desde, float hasta, float factor, int32_t tipo)
{
    Inicia(v, desde, hasta, factor, 0, tipo);
    HastaObjetivo = 1;
}

bool ZoomVisor::Termina(float zoom)
{
    visor->SetZoom(zoom);
    Activo = 0;
    return true;
}

bool ZoomVisor::Actualiza()
{
    if (!visor || !Activo) return true;
    const bool grabando = g_EntornoVisor != nullptr && g_EntornoVisor->IsGrabandoOReproduciendo();
    return grabando ? PasoGrabando() : PasoLibre();
}

bool ZoomVisor::PasoGrabando()
{
    if (aumenta) {
        if (!asentando) {
            if (Pasos > 0) {
                visor->SetRestriccionMovimiento(false);
                Zoom = Aplica(Zoom);
                visor->SetZoom(Zoom);
                --Pasos;
                return false;
            }
            visor->SetRestriccionMovimiento(true);
            visor->SetZoom(Objetivo);
            cuentaAsiento = FRAMES_ASIENTO;
            asentando = 1;
            return false;
        }
        if (--cuentaAsiento > 0) return false;
        Activo = 0;
        return true;
    }
    if (!empezado) {
        visor->SetRestriccionMovimiento(true);
        Zoom = Aplica(Zoom);
        visor->SetZoom(Zoom);
        --Pasos;
        empezado = asentando = 1;
        cuentaAsiento = FRAMES_ASIENTO;
        return false;
    }
    if (asentando) {
        if (--cuentaAsiento <= 0) asentando = 0;
        return false;
    }
    visor->SetRestriccionMovimiento(false);
    if (Pasos > 0) {
        Zoom = Aplica(Zoom);
        visor->SetZoom(Zoom);
        --Pasos;
        return false;
    }
    Pasos = -1;
    return Termina(Objetivo);
}

bool ZoomVisor::PasoLibre()
{
    visor->SetRestriccionMovimiento(true);
    if (!visor->IsMovimientoCamaraPermitido()) return false;
    if (!HastaObjetivo) {
        if (Pasos > 0) {
            --Pasos;
            Zoom = Aplica(Zoom);
            visor->SetZoom(Zoom);
            return false;
        }
        Pasos = -1;
        return Termina(Objetivo);
    }
    Zoom = Aplica(Zoom);
    const bool antes = aumenta ? Zoom < Objetivo : Zoom > Objetivo;
    if (antes) {
        visor->SetZoom(Zoom);
        return false;
    }
    return Termina(Objetivo);
}

// ---- The turn animation ----

namespace {

constexpr double kBinarioAGrados = 360.0 / 4294967296.0;

// Degrees to a binary angle: truncated, taken modulo a whole turn.
int32_t ABinarioGrados(float grados)
{
    const double v = std::trunc(double(grados) * V_Visor::kGradosABinario);
    if (!(std::fabs(v) < 9.0e18)) return 0;
    return int32_t(uint32_t(uint64_t(int64_t(v))));
}

// Moves one angle towards its target; true once it is there.
void PasoAngulo(int32_t& actual, int32_t objetivo, uint8_t& hecho, float velocidad)
{
    if (hecho) return;
    const int32_t diferencia = int32_t(uint32_t(actual) - uint32_t(objetivo));
    const double grados = std::fabs(double(diferencia)) * kBinarioAGrados;
    if (grados <= 3.0) {
        actual = objetivo;
        hecho = 1;
    } else if (grados >= double(velocidad)) {
        const uint32_t paso = uint32_t(int64_t(double(velocidad) * V_Visor::kGradosABinario));
        actual = int32_t(diferencia > 0 ? uint32_t(actual) - paso : uint32_t(actual) + paso);
    } else {
        actual = objetivo;
    }
}

}  // namespace

void GiroVisor::BuscaPuntoCercano(const CamaraEscenario* puntos, int32_t cuenta, int32_t giro, int32_t inclinacion,
                                  int32_t& giroObjetivo, int32_t& inclinacionObjetivo)
{
    static const CamaraEscenario DEFECTO[NUM_PUNTOS_DEFECTO] = {
        {0.0f, 40.0f}, {90.0f, 40.0f}, {180.0f, 40.0f}, {270.0f, 40.0f}};
    if (!puntos || cuenta <= 0) {
        puntos = DEFECTO;
        cuenta = NUM_PUNTOS_DEFECTO;
    }
    const auto diferencia = [](int32_t a, int32_t b) {
        return std::fabs(double(int32_t(uint32_t(a) - uint32_t(b)))) * kBinarioAGrados;
    };
    int32_t elegido = 0;
    double mejor = 720.0;
    for (int32_t i = 0; i < cuenta; ++i) {
        const double dg = diferencia(ABinarioGrados(puntos[i].angulo), giro);
        const double di = diferencia(ABinarioGrados(puntos[i].inclinacion), inclinacion);
        if (dg == 0.0 && di == 0.0) {
            elegido = (i + 1) % cuenta;
            break;
        }
        if (dg + di < mejor) {
            mejor = dg + di;
            elegido = i;
        }
    }
    giroObjetivo = ABinarioGrados(puntos[elegido].angulo);
    inclinacionObjetivo = ABinarioGrados(puntos[elegido].inclinacion);
}

void GiroVisor::Inicia(V_Visor* v, float aceleracion, float maxima)
{
    int32_t giro = 0, inclinacion = 0;
    if (v) {
        v->GetAnguloGiro(giro);
        v->GetAnguloInclinacion(inclinacion);
    }
    int32_t giroObjetivo = 0, inclinacionObjetivo = 0;
    BuscaPuntoCercano(v ? v->GetPuntosCamara() : nullptr, v ? v->GetNumPuntosCamara() : 0, giro, inclinacion,
                      giroObjetivo, inclinacionObjetivo);
    IniciaHacia(v, aceleracion, maxima, giroObjetivo, inclinacionObjetivo);
}

void GiroVisor::Resetea()
{
    Activo = 0;
    visor = nullptr;
    GiroObjetivo = 0;
    InclinacionObjetivo = ABinarioGrados(40.0f);
    GiroHecho = InclinacionHecha = 0;
    Aceleracion = Maxima = Velocidad = 0.0f;
}

void GiroVisor::IniciaHacia(V_Visor* v, float aceleracion, float maxima, int32_t giro, int32_t inclinacion)
{
    visor = v;
    Aceleracion = aceleracion;
    Maxima = maxima;
    Velocidad = 0.0f;
    GiroObjetivo = giro;
    InclinacionObjetivo = inclinacion;
    GiroHecho = InclinacionHecha = 0;
    Activo = 1;
}

bool GiroVisor::Actualiza()
{
    if (!visor || !Activo || !visor->GetRender3D()) return true;
    Velocidad = std::min(Velocidad + Aceleracion, Maxima);
    int32_t giro = 0, inclinacion = 0;
    visor->GetAnguloGiro(giro);
    visor->GetAnguloInclinacion(inclinacion);
    PasoAngulo(giro, GiroObjetivo, GiroHecho, Velocidad);
    PasoAngulo(inclinacion, InclinacionObjetivo, InclinacionHecha, Velocidad);
    visor->SetAngulos(giro, inclinacion);
    return GiroHecho && InclinacionHecha;
}

int32_t GiroVisor::GrabaCarga(int32_t direccion, FlujoGrabaCarga* flujo, V_Visor* visorCarga)
{
    if (!direccion) {
        Resetea();
        visor = visorCarga;
    }
    if (GrabaCargaValor(direccion, &Activo, flujo)) return 1;
    if (!direccion) Activo = Activo != 0 ? 1 : 0;
    if (!Activo) return 0;
    uint8_t relleno[2] = {};
    if (GrabaCargaValor(direccion, &GiroObjetivo, flujo) || GrabaCargaValor(direccion, &GiroHecho, flujo) ||
        GrabaCargaValor(direccion, &InclinacionHecha, flujo) || GrabaCargaBytes(flujo, direccion, relleno, 2) ||
        GrabaCargaValor(direccion, &InclinacionObjetivo, flujo) || GrabaCargaValor(direccion, &Aceleracion, flujo) ||
        GrabaCargaValor(direccion, &Maxima, flujo) || GrabaCargaValor(direccion, &Velocidad, flujo)) {
        if (!direccion) Activo = 0;
        return 1;
    }
    if (!direccion) {
        GiroHecho = GiroHecho != 0 ? 1 : 0;
        InclinacionHecha = InclinacionHecha != 0 ? 1 : 0;
    }
    return 0;
}
