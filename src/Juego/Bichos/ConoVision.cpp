#include "Juego/Bichos/ConoVision.h"

#include <cmath>

#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/ConsultasBicho.h"
#include "Juego/Bichos/Dummy.h"
#include "Juego/Bichos/ServiciosVigilador.h"
#include "Juego/Comun/GrabaCargaReferencias.h"
#include "Juego/Mapa/VolumenColision.h"
#include "base/AngulosBinarios.h"
#include "base/RegistroCaras.h"
#include "data/GrabaCarga.h"
#include "data/NodoDatos.h"

namespace {

ServiciosVigilador g_serviciosNulos;
ServiciosVigilador* g_servicios = nullptr;

bool HayServicios() { return g_servicios != nullptr; }
// Whether the installed face answers the operations of that part of the game.
bool Llena(const char* d) { return HayServicios() && g_servicios->IsParteLlena(d); }
const AltaGrupoCara ALTAS_VIGILADOR[] = {
    {"ServiciosVigilador", "the vision of a bicho: its settings, its targets and what it sees", "perception",
     [] { return Llena("perception"); }},
    {"ServiciosVigilador", "the switch of a bicho's motor that avoids other bichos", "motors",
     [] { return Llena("motors"); }},
    {"ServiciosVigilador", "the angle of the window a bicho uses", "scenery behaviours' logic",
     [] { return Llena("scenery behaviours' logic"); }},
    {"ServiciosVigilador", "the state and the turns of a movement manager", "navigation",
     [] { return Llena("navigation"); }},
    {"ServiciosVigilador", "the sight-line test of the world", "perception", [] { return Llena("perception"); }},
};

constexpr int32_t ESTADO_LOGICO_VENTANA_ABAJO = 3;
constexpr float DISTANCIA_DIRECCION_LIBRE = 15.0f;

// The steps of the sixteen watch programs, by free-direction mask.
constexpr PasoPrograma PROGRAMAS[NUM_PROGRAMAS_VIGILANCIA][PASOS_PROGRAMA_VIGILANCIA] = {
    {{3, 8}, {0, 0}, {0, 0}, {0, 0}, {0, 0}},    {{1, -45}, {3, 8}, {0, 0}, {0, 0}, {0, 0}},
    {{1, 45}, {3, 8}, {0, 0}, {0, 0}, {0, 0}},   {{2, 2}, {0, 0}, {0, 0}, {0, 0}, {0, 0}},
    {{1, 135}, {3, 8}, {0, 0}, {0, 0}, {0, 0}},  {{1, -45}, {1, 180}, {0, 0}, {0, 0}, {0, 0}},
    {{1, 90}, {2, 2}, {0, 0}, {0, 0}, {0, 0}},   {{2, 2}, {1, 135}, {3, 8}, {0, 0}, {0, 0}},
    {{1, -135}, {3, 8}, {0, 0}, {0, 0}, {0, 0}}, {{1, -90}, {2, 2}, {0, 0}, {0, 0}, {0, 0}},
    {{1, 45}, {3, 8}, {1, 180}, {3, 8}, {0, 0}}, {{2, 2}, {1, -135}, {3, 8}, {0, 0}, {0, 0}},
    {{1, 180}, {3, 8}, {2, 2}, {0, 0}, {0, 0}},  {{1, -90}, {2, 2}, {1, -135}, {3, 8}, {0, 0}},
    {{1, 90}, {2, 2}, {1, 135}, {3, 8}, {0, 0}}, {{1, 90}, {2, 2}, {1, 180}, {2, 2}, {0, 0}},
};

// The four directions tested around the owner, in mask bit order.
constexpr uint32_t DIRECCIONES_LIBRES[4] = {0u - ANGULO_45, ANGULO_45, ANGULO_135, ANGULO_225};

ServiciosVigilador& S() { return GetServiciosVigilador(); }

}  // namespace

void PonServiciosVigilador(ServiciosVigilador* servicios) { g_servicios = servicios; }
ServiciosVigilador& GetServiciosVigilador() { return g_servicios != nullptr ? *g_servicios : g_serviciosNulos; }

uint32_t GradosAAngulo(double grados)
{
    const double unidades = std::trunc(grados * 4294967296.0 / 360.0);
    if (!(std::fabs(unidades) < 9.0e18)) return 0;
    return static_cast<uint32_t>(static_cast<int64_t>(unidades));
}

const PasoPrograma* GetProgramaVigilancia(int32_t programa)
{
    if (programa < 0 || programa >= NUM_PROGRAMAS_VIGILANCIA) return nullptr;
    return PROGRAMAS[programa];
}

ConoVision::ConoVision() { Reinicia(); }

int32_t ConoVision::Inicializa(const NodoDatos* nodo)
{
    Reinicia();
    inicializado = 1;
    parametros = ParametrosVision();
    float alcances[3] = {300.0f, 600.0f, 601.0f};
    double grados[4] = {40.0, 40.0, 40.0, 45.0};
    if (nodo != nullptr) {
        alcances[0] = nodo->GetFloat("LONG_CORTA", alcances[0]);
        alcances[1] = nodo->GetFloat("LONG_NORMAL", alcances[1]);
        alcances[2] = nodo->GetFloat("LONG_LARGA", alcances[2]);
        const char* const claves[4] = {"AMPL_CORTA", "AMPL_NORMAL", "AMPL_LARGA", "MAX_ANG_BARRIDO"};
        for (int32_t i = 0; i < 4; ++i) grados[i] = nodo->GetFloat(claves[i], static_cast<float>(grados[i]));
    }
    parametros.alcanceCorto = alcances[0];
    parametros.alcanceNormal = alcances[1];
    parametros.alcanceLargo = alcances[2];
    parametros.amplitudCorta = GradosAAngulo(grados[0]);
    parametros.amplitudNormal = GradosAAngulo(grados[1]);
    parametros.amplitudLarga = GradosAAngulo(grados[2]);
    parametros.maxBarrido = GradosAAngulo(grados[3]);
    parametros.pasoBarrido = GradosAAngulo(3.0);
    return 0;
}

void ConoVision::Reinicia()
{
    dueno = nullptr;
    gestorMovimiento = nullptr;
    objetivo.Limpia();
    posObjetivo = {};
    ticksEspera = cuentaBarridos = 0;
    desvioMirada = destinoMirada = 0;
    pasoMirada = 0;
    extremoBarridoA = extremoBarridoB = 0;
    pasoPrograma = 0;
    parametrosPendientes = 0;
    programa = 0;
    congelado = giroEnSitio = enlazado = 0;
    vigilanteEnlazado = nullptr;
    estado = VIGILA_REPOSO;
}

void ConoVision::Desengancha()
{
    objetivo.Limpia();
    inicializado = 0;
}

int32_t ConoVision::SetDueno(Bicho* bicho)
{
    dueno = bicho;
    ActivaSentidoVista();
    AplicaNormal();
    return 0;
}

void ConoVision::EnlazaVigilador(ConoVision* otro)
{
    vigilanteEnlazado = otro;
    enlazado = otro != nullptr ? 1 : 0;
}

void ConoVision::ActivaSentidoVista()
{
    if (dueno != nullptr && dueno->GetVista() != nullptr) S().ActivaVista(dueno->GetVista());
}

void ConoVision::SetParametros(const ParametrosVision& nuevos)
{
    parametros = nuevos;
    if (estado == VIGILA_BARRIDO) Barre();
}

void ConoVision::AplicaParametrosVista(int32_t modo, uint32_t amplitud, float alcance)
{
    if (dueno == nullptr || dueno->GetVista() == nullptr) return;
    ServiciosVigilador& s = S();
    s.SetModoVista(dueno->GetVista(), modo);
    s.SetAmplitudVista(dueno->GetVista(), amplitud);
    s.SetAlcanceVista(dueno->GetVista(), alcance);
}

void ConoVision::AplicaNormal()
{
    AplicaParametrosVista(parametros.modoNormal, parametros.amplitudNormal, parametros.alcanceNormal);
}

void ConoVision::AplicaPendientes()
{
    const uint32_t p = parametrosPendientes;
    if (p == 0) return;
    const ParametrosVision& v = parametros;
    const int32_t modo = (p & PIDE_MODO_A) != 0 ? v.modoA : (p & PIDE_MODO_B) != 0 ? v.modoB : v.modoNormal;
    const float alcance = (p & PIDE_ALCANCE_LARGO) != 0   ? v.alcanceLargo
                          : (p & PIDE_ALCANCE_CORTO) != 0 ? v.alcanceCorto
                                                          : v.alcanceNormal;
    const uint32_t amplitud = (p & PIDE_AMPLITUD_LARGA) != 0   ? v.amplitudLarga
                              : (p & PIDE_AMPLITUD_CORTA) != 0 ? v.amplitudCorta
                                                               : v.amplitudNormal;
    AplicaParametrosVista(modo, amplitud, alcance);
}

void ConoVision::AplicaSolicitud()
{
    if (parametrosPendientes != 0) {
        AplicaPendientes();
    } else {
        AplicaNormal();
    }
}

void ConoVision::CambiaEstado(int32_t nuevo)
{
    if (nuevo != estado) {
        if (estado == VIGILA_PROGRAMA && dueno != nullptr) S().SetMotorEvitaBichos(dueno, 1);
        if (estado >= VIGILA_OBJETIVO_PERDIDO && estado <= VIGILA_POSICION_FIJA_FALLIDA) desvioMirada = 0;
    }
    estado = nuevo;
}

void ConoVision::Congela()
{
    congelado = 1;
    desvioMirada = 0;
}

// ---- Where the owner looks from ----

bool ConoVision::IsBajoVentana() const
{
    return dueno != nullptr && S().GetEstadoLogico(dueno) == ESTADO_LOGICO_VENTANA_ABAJO;
}

// Whether the owner looks out of a window, or from inside a vehicle, through its active dummy.
bool ConoVision::MiraPorDummy() const
{
    if (dueno == nullptr || dueno->GetDummy() == nullptr || (dueno->GetDummy()->flags & FL_DUMMY_ACTIVO) == 0)
        return false;
    return dueno->GetObjetoPaso(0) != nullptr || dueno->GetVehiculo() != nullptr;
}

bool ConoVision::EnEscenaDueno(const PoligonoMapa* poligono) const
{
    if (dueno == nullptr) return false;
    const int32_t escena = GetIndiceEscenarioPoligono(poligono);
    if (escena < 0) return false;
    if (escena == GetIndiceEscenarioPoligono(dueno->GetPoligono())) return true;
    return MiraPorDummy() && escena == GetIndiceEscenarioPoligono(dueno->GetDummy()->sector);
}

void ConoVision::ApuntaA(const Vector3D& posicion)
{
    if (dueno == nullptr) return;
    Vector3D origen = dueno->GetPosicion();
    uint32_t rumbo = dueno->GetAngulo();
    if (IsBajoVentana() && dueno->GetObjetoPaso(0) != nullptr && dueno->GetDummy() != nullptr) {
        origen = dueno->GetDummy()->posicion;
        rumbo = dueno->GetDummy()->angulo + dueno->GetDummy()->desfaseAngulo;
    }
    const uint32_t hacia = static_cast<uint32_t>(AnguloDeVector(posicion.x - origen.x, posicion.y - origen.y));
    desvioMirada = hacia - rumbo;
}

// The body turn toward a position, relative to the owner's heading, into the look target.
void ConoVision::CalculaGiro(const Vector3D& posicion, const PoligonoMapa* poligono, bool mantener)
{
    if (dueno == nullptr) return;
    const int32_t escena = GetIndiceEscenarioPoligono(poligono);
    if (escena >= 0 && MiraPorDummy() && escena == GetIndiceEscenarioPoligono(dueno->GetDummy()->sector)) {
        const Dummy* d = dueno->GetDummy();
        uint32_t hacia = static_cast<uint32_t>(AnguloDeVector(posicion.x - d->posicion.x, posicion.y - d->posicion.y));
        const Bicho* ventana = dueno->GetObjetoPaso(0);
        if (ventana != nullptr) hacia = hacia - S().GetAnguloVentanaEnUso(dueno) + ANGULO_180 + ventana->GetAngulo();
        destinoMirada = hacia - dueno->GetAngulo();
    } else if (escena >= 0 && escena == GetIndiceEscenarioPoligono(dueno->GetPoligono())) {
        const Vector3D& o = dueno->GetPosicion();
        destinoMirada = static_cast<uint32_t>(AnguloDeVector(posicion.x - o.x, posicion.y - o.y)) - dueno->GetAngulo();
        if (IsBajoVentana()) giroEnSitio = 1;
    } else if (!mantener) {
        destinoMirada = 0;
    }
}

int32_t ConoVision::EstadoGestor() const
{
    // Without a manager a turn counts as done at once.
    return gestorMovimiento != nullptr ? S().GetEstadoGestor(gestorMovimiento) : 2;
}

void ConoVision::GiraCuerpo(uint32_t angulo)
{
    if (gestorMovimiento == nullptr || dueno == nullptr) return;
    if (dueno->GetVehiculo() != nullptr) {
        S().GiraBarridoRapido(gestorMovimiento, angulo);
    } else {
        S().GirarAngulo(gestorMovimiento, angulo);
    }
}

void ConoVision::Gira()
{
    if (gestorMovimiento != nullptr && dueno != nullptr) {
        if (giroEnSitio != 0) {
            S().GiraBarrido(gestorMovimiento, destinoMirada);
        } else {
            GiraCuerpo(destinoMirada);
        }
    }
    giroEnSitio = 0;
}

// ---- Activities ----

void ConoVision::MiraAPosicion(const PosicionObjetivo& posicion, uint32_t solicitud)
{
    parametrosPendientes = solicitud;
    posObjetivo = posicion;
    AplicaSolicitud();
    if (!EnEscenaDueno(posicion.poligono)) {
        CambiaEstado(VIGILA_POSICION_FALLIDA);
        return;
    }
    CalculaGiro(posicion.posicion, posicion.poligono, false);
    ApuntaA(posicion.posicion);
    Gira();
    CambiaEstado(VIGILA_MIRA_POSICION);
}

void ConoVision::MiraAPosicionFija(const PosicionObjetivo& posicion)
{
    posObjetivo = posicion;
    AplicaNormal();
    if (!EnEscenaDueno(posicion.poligono)) {
        CambiaEstado(VIGILA_POSICION_FIJA_FALLIDA);
        return;
    }
    CalculaGiro(posicion.posicion, posicion.poligono, false);
    ApuntaA(posicion.posicion);
    Gira();
    CambiaEstado(VIGILA_MIRA_POSICION_FIJA);
}

void ConoVision::MiraAPosicionObjetivo(const PosicionObjetivo& posicion, uint32_t solicitud)
{
    const int32_t escena = GetIndiceEscenarioPoligono(posicion.poligono);
    const bool propia = dueno != nullptr && escena >= 0 && escena == GetIndiceEscenarioPoligono(dueno->GetPoligono());
    if (posicion.poligono == nullptr || propia || MiraPorDummy()) {
        // No polygon, or a scene the dummy does not stand in, fails there.
        MiraAPosicion(posicion, solicitud);
        return;
    }
    desvioMirada = 0;
    AplicaNormal();
    CambiaEstado(VIGILA_REPOSO);
}

void ConoVision::SigueReferencia(const ReferenciaObjetivo& otro, uint32_t solicitud)
{
    const PosicionObjetivo& p = otro.GetPosPunto();
    if (otro.IsVacia() || p.poligono == nullptr) {
        AplicaNormal();
        CambiaEstado(VIGILA_OBJETIVO_PERDIDO);
        return;
    }
    if (!EnEscenaDueno(p.poligono)) {
        desvioMirada = 0;
        AplicaNormal();
        CambiaEstado(VIGILA_REPOSO);
        return;
    }
    if ((estado == VIGILA_GIRA_A_OBJETIVO || estado == VIGILA_VE_OBJETIVO) && objetivo.IsIgual(otro)) return;
    objetivo.Asigna(otro);
    parametrosPendientes = solicitud;
    AplicaSolicitud();
    CambiaEstado(VIGILA_GIRA_A_OBJETIVO);
}

void ConoVision::MiraAObjetivo(const ReferenciaObjetivo& otro, uint32_t solicitud)
{
    const PosicionObjetivo& p = otro.GetPosPunto();
    if (otro.IsVacia() || !EnEscenaDueno(p.poligono)) {
        AplicaNormal();
        CambiaEstado(VIGILA_OBJETIVO_PERDIDO);
        return;
    }
    if ((estado == VIGILA_GIRA_A_OBJETIVO || estado == VIGILA_VE_OBJETIVO) && objetivo.IsIgual(otro)) return;
    objetivo.Asigna(otro);
    parametrosPendientes = solicitud;
    AplicaSolicitud();
    CambiaEstado(VIGILA_GIRA_A_OBJETIVO);
}

void ConoVision::SigueObjetivoPos(const PosicionObjetivo& posicion, uint32_t solicitud)
{
    posObjetivo = posicion;
    parametrosPendientes = solicitud;
    if (EnEscenaDueno(posicion.poligono)) {
        AplicaSolicitud();
        CambiaEstado(VIGILA_SIGUE_POSICION);
        return;
    }
    desvioMirada = 0;
    AplicaNormal();
    CambiaEstado(VIGILA_REPOSO);
}

void ConoVision::SigueObjetivo(const PosicionObjetivo& posicion, uint32_t solicitud)
{
    SigueObjetivoPos(posicion, solicitud);
}

void ConoVision::IniciaBarridoAmplio(int32_t barridos)
{
    IniciaBarridoContado(barridos);
    AplicaNormal();
    CambiaEstado(VIGILA_BARRIDO_CONTADO);
}

void ConoVision::Barre()
{
    const uint32_t maximo = parametros.maxBarrido;
    const int32_t paso = static_cast<int32_t>(parametros.pasoBarrido);
    const bool mismoPaso = pasoMirada == paso || pasoMirada == -paso;
    if (estado == VIGILA_BARRIDO && extremoBarridoA == maximo && extremoBarridoB == 0u - maximo && mismoPaso) return;
    extremoBarridoA = maximo;
    extremoBarridoB = 0u - maximo;
    if (static_cast<int32_t>(desvioMirada) > 0) {
        destinoMirada = extremoBarridoB;
        pasoMirada = -paso;
    } else {
        destinoMirada = extremoBarridoA;
        pasoMirada = paso;
    }
    AplicaNormal();
    CambiaEstado(VIGILA_BARRIDO);
}

bool ConoVision::IsDireccionLibre(uint32_t rumbo) const
{
    if (dueno == nullptr) return false;
    const float altura = dueno->GetVolumenColision() != nullptr ? dueno->GetVolumenColision()->GetAltura() : 0.0f;
    const float radianes = UnidadesARadianes(static_cast<int32_t>(rumbo));
    Vector3D desde = dueno->GetPosicion();
    desde.z += altura;
    Vector3D hasta = desde;
    hasta.x += DISTANCIA_DIRECCION_LIBRE * std::cos(radianes);
    hasta.y += DISTANCIA_DIRECCION_LIBRE * std::sin(radianes);
    return S().IsLineaLibre(desde, GetSueloEfectivo(dueno), hasta, dueno, dueno->GetVehiculo());
}

int32_t ConoVision::CalculaMascaraLibre() const
{
    if (dueno == nullptr) return 0;
    int32_t mascara = 0;
    for (int32_t i = 0; i < 4; ++i) {
        if (IsDireccionLibre(dueno->GetAngulo() + DIRECCIONES_LIBRES[i])) mascara |= 1 << i;
    }
    return mascara;
}

void ConoVision::PonEstadoFijo()
{
    programa = CalculaMascaraLibre();
    pasoPrograma = 0;
    if (dueno != nullptr) S().SetMotorEvitaBichos(dueno, 0);
    AplicaNormal();
    CambiaEstado(VIGILA_PROGRAMA);
}

void ConoVision::Detiene()
{
    desvioMirada = 0;
    AplicaNormal();
    CambiaEstado(VIGILA_REPOSO);
}

void ConoVision::Reposo() { Detiene(); }

void ConoVision::VuelveAReposo()
{
    Detiene();
    if (gestorMovimiento != nullptr) S().CancelaGestor(gestorMovimiento);
    if (dueno != nullptr && dueno->GetVista() != nullptr) S().LimpiaObjetivosVista(dueno->GetVista());
}

// ---- Queries ----

int32_t ConoVision::GetTipoEstado() const
{
    if (IsOcupado()) return 0;
    return estado >= 11 && estado <= 17 ? 1 : 2;
}

void* ConoVision::GetDatosSentidoVista() const
{
    return dueno != nullptr && dueno->GetVista() != nullptr ? S().GetDatosVista(dueno->GetVista()) : nullptr;
}

bool ConoVision::IsObjetivoActual(const ReferenciaObjetivo& otro) const
{
    Bicho* visto = otro.GetBicho();
    if (dueno != nullptr && visto != nullptr) {
        const bool esPunto = otro.GetDummy() != nullptr;
        if (esPunto ? S().VeBichoLista2(dueno, visto) : S().VeBichoLista1(dueno, visto)) return true;
    }
    if (enlazado == 0 || vigilanteEnlazado == nullptr || vigilanteEnlazado->objetivo.IsVacia()) return false;
    const Vector3D& a = otro.GetPosPunto().posicion;
    const Vector3D& b = vigilanteEnlazado->objetivo.GetPosPunto().posicion;
    return a.x == b.x && a.y == b.y && a.z == b.z;
}

// ---- Save ----

int32_t ConoVision::GrabaCargaParteCompor(int32_t direccion, FlujoGrabaCarga* flujo)
{
    if (direccion == CARGA) Reinicia();
    if (GrabaCargaValor(direccion, &inicializado, flujo) != 0) return 1;
    if (inicializado == 0) return 0;
    if (GrabaCargaBicho(direccion, &dueno, flujo) != 0 ||
        GrabaCargaPosMundo(direccion, &posObjetivo.posicion, &posObjetivo.poligono, flujo) != 0 ||
        objetivo.GrabaCarga(direccion, flujo) != 0) {
        return 1;
    }
    ParametrosVision& v = parametros;
    if (GrabaCargaValor(direccion, &v.modoNormal, flujo) || GrabaCargaValor(direccion, &v.modoA, flujo) ||
        GrabaCargaValor(direccion, &v.modoB, flujo) || GrabaCargaValor(direccion, &v.amplitudCorta, flujo) ||
        GrabaCargaValor(direccion, &v.amplitudNormal, flujo) || GrabaCargaValor(direccion, &v.amplitudLarga, flujo) ||
        GrabaCargaValor(direccion, &v.maxBarrido, flujo) || GrabaCargaValor(direccion, &v.pasoBarrido, flujo) ||
        GrabaCargaValor(direccion, &v.alcanceCorto, flujo) || GrabaCargaValor(direccion, &v.alcanceNormal, flujo) ||
        GrabaCargaValor(direccion, &v.alcanceLargo, flujo)) {
        return 1;
    }
    return GrabaCargaEstado(direccion, flujo);
}

int32_t ConoVision::GrabaCargaEstado(int32_t direccion, FlujoGrabaCarga* flujo)
{
    if (GrabaCargaValor(direccion, &estado, flujo) || GrabaCargaValor(direccion, &ticksEspera, flujo) ||
        GrabaCargaValor(direccion, &cuentaBarridos, flujo) || GrabaCargaValor(direccion, &desvioMirada, flujo) ||
        GrabaCargaValor(direccion, &destinoMirada, flujo) || GrabaCargaValor(direccion, &pasoMirada, flujo) ||
        GrabaCargaValor(direccion, &extremoBarridoA, flujo) || GrabaCargaValor(direccion, &extremoBarridoB, flujo) ||
        GrabaCargaValor(direccion, &pasoPrograma, flujo) || GrabaCargaValor(direccion, &programa, flujo) ||
        GrabaCargaValor(direccion, &parametrosPendientes, flujo) || GrabaCargaValor(direccion, &congelado, flujo) ||
        GrabaCargaValor(direccion, &giroEnSitio, flujo)) {
        return 1;
    }
    // A program number picks a row of the program table: one outside it is refused.
    if (programa < 0 || programa >= NUM_PROGRAMAS_VIGILANCIA) {
        if (direccion == CARGA) {
            Reinicia();
            inicializado = 0;
        }
        return 1;
    }
    return 0;
}
