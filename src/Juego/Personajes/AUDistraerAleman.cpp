#include "Juego/Personajes/AUDistraerAleman.h"

#include "Juego/Animadores/IndicesAnimacion.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/BitsBicho.h"
#include "Juego/Bichos/ColocacionBicho.h"
#include "Juego/Bichos/ConsultasBicho.h"
#include "Juego/Bichos/EstadoLogico.h"
#include "Juego/Bichos/ParametrosPersonaje.h"
#include "Juego/Bichos/Plantilla.h"
#include "Juego/Bichos/ReproductorAnimacion.h"
#include "Juego/Bichos/SonidosMundo.h"
#include "Juego/Bichos/TablasAliados.h"
#include "Juego/Comun/GrabaCargaReferencias.h"
#include "Juego/Navegacion/EstadosMovimiento.h"
#include "Juego/Ordenes/Orden.h"
#include "Juego/Percepcion/LineasVista.h"
#include "Juego/Personajes/ComporUsuario.h"
#include "Juego/Personajes/ManejadorArma.h"
#include "Juego/Personajes/ManejadoresPasoMovimiento.h"
#include "Juego/Personajes/ServiciosPersonajes.h"
#include "data/GrabaCarga.h"

namespace {
constexpr int32_t IDENTIDAD_ESPIA = 5;
constexpr int32_t IDENTIDAD_MIRELDA = 7;
// The soldier's status-word bit of one that can be distracted now.
constexpr int32_t ESTADO_DISTRAIBLE = 0x100;
// Facing within 2 degrees: in degrees, and as a binary angle.
constexpr int32_t GRADOS_DE_FRENTE = 2;
constexpr uint32_t ANGULO_DE_FRENTE = 23860929u;
constexpr int32_t APROXIMACION_SOLDADO = 2;

// The replies of the talk.
constexpr int32_t VOZ_DISTRAE_ESPIA = 3;
constexpr int32_t VOZ_MANDA_MIRAR = 4;
constexpr int32_t VOZ_MANDA_IR = 5;
constexpr int32_t VOZ_DISTRAE_MIRELDA = 6;

constexpr uint32_t SONIDOS_CHARLA[] = {CodigoCuatro("ESE1"), CodigoCuatro("ESE2"), CodigoCuatro("ESE3"),
                                       CodigoCuatro("ESMA"), CodigoCuatro("ESVA"), CodigoCuatro("MIE1"),
                                       CodigoCuatro("MIE2"), CodigoCuatro("MIE3")};

Vector3D Punto(const PosMundo& p) { return {p.x, p.y, p.z}; }
}  // namespace

AUDistraerAleman::~AUDistraerAleman() { ReiniciaCampos(); }

void AUDistraerAleman::ReiniciaCampos()
{
    estado = DISTRAER_INACTIVA;
    modo = MODO_NADA;
    objetivo = nullptr;
    punto = PosMundo{};
    reservado = senalando = 0;
}

int32_t AUDistraerAleman::Configura(const NodoDatos* nodo)
{
    ReiniciaCampos();
    const int32_t r = AccionUsuario::Configura(nodo);
    if (r == 0) {
        for (uint32_t sonido : SONIDOS_CHARLA) PrecargaSonido(sonido);
    }
    return r;
}

int32_t AUDistraerAleman::Engancha(Bicho* personaje, ComporUsuario* comportamiento)
{
    ReiniciaCampos();
    return AccionUsuario::Engancha(personaje, comportamiento) != 0 ? 1 : 0;
}

bool AUDistraerAleman::IsObjetivoValido(bool exigeDistraible) const
{
    if (objetivo == nullptr || objetivo->IsEstado(PALABRA_ENTIDAD, ESTADO_ABATIDO)) return false;
    return !exigeDistraible || (objetivo->GetEstadoPalabra() & ESTADO_DISTRAIBLE) != 0;
}

void AUDistraerAleman::AplicaDistraccion()
{
    ServiciosPersonajes& s = GetServiciosPersonajes();
    switch (modo) {
    case MODO_DISTRAE:
        objetivo->RecibeEvento(EVENTO_DISTRAIDO, bicho);
        compor->SetEnemigoDistraido(objetivo);
        s.LanzaRespuestaVozBicho(bicho,
                                 GetIdentidadBicho(bicho) == IDENTIDAD_ESPIA ? VOZ_DISTRAE_ESPIA : VOZ_DISTRAE_MIRELDA);
        break;
    case MODO_MIRA:
        objetivo->RecibeEvento(EVENTO_MIRA_PUNTO, &punto);
        s.LanzaRespuestaVozBicho(bicho, VOZ_MANDA_MIRAR);
        break;
    case MODO_VE:
        objetivo->RecibeEvento(EVENTO_VE_A_PUNTO, &punto);
        s.LanzaRespuestaVozBicho(bicho, VOZ_MANDA_IR);
        break;
    default: break;
    }
}

// ---- Orders ----------------------------------------------------------------------------------------

bool AUDistraerAleman::ProcesaOrden(const Orden* orden)
{
    if (orden == nullptr) return false;
    switch (orden->tipo) {
    case V_DEJA_DE_IR:
    case V_DISTRAE_A_BICHO:
    case V_DEJA_DE_DISTRAER:
    case V_VETE_A_PUNTO_DISTRAYENDO:
    case V_ORDENA_IR_A_PUNTO:
    case V_ORDENA_MIRAR: break;
    default: return false;
    }
    if (bicho == nullptr || compor == nullptr) return true;
    switch (orden->tipo) {
    case V_DISTRAE_A_BICHO: Distrae(*orden); break;
    case V_ORDENA_IR_A_PUNTO:
    case V_ORDENA_MIRAR: Senala(*orden); break;
    case V_VETE_A_PUNTO_DISTRAYENDO: VeDistrayendo(*orden); break;
    case V_DEJA_DE_DISTRAER: Suelta(); break;
    default: DejaDeIr(); break;
    }
    return true;
}

void AUDistraerAleman::AlcanzaObjetivo()
{
    if (AnguloABicho(bicho, objetivo, GRADOS_DE_FRENTE)) {
        AplicaDistraccion();
        Termina();
        return;
    }
    compor->EncararPunto(objetivo->GetPosicion());
    estado = DISTRAER_ENCARANDO;
}

void AUDistraerAleman::Distrae(const Orden& orden)
{
    const ParametrosBicho* p = orden.Get<ParametrosBicho>();
    if (p == nullptr || p->bicho == nullptr) {
        RechazaOrden(bicho, VOZ_RECHAZO);
        Termina();
        return;
    }
    objetivo = p->bicho;
    modo = MODO_DISTRAE;
    if (compor->BichoAlAlcance(objetivo, ALCANCE_CUADRADO)) {
        if (AnguloABicho(bicho, objetivo, GRADOS_DE_FRENTE)) {
            AplicaDistraccion();
            Termina();
            return;
        }
        AceptaOrden(bicho, VOZ_EMPEZAR);
        compor->EncararPunto(objetivo->GetPosicion());
        estado = DISTRAER_ENCARANDO;
        return;
    }
    if (compor->SigueListaPuntos(objetivo, orden.correr == 1, compor->GetEstadoLogicoMarcha(), APROXIMACION_SOLDADO) !=
        0) {
        RechazaOrden(bicho, VOZ_RECHAZO);
        Termina();
        return;
    }
    estado = DISTRAER_ANDANDO;
    AceptaOrden(bicho, VOZ_EMPEZAR);
}

void AUDistraerAleman::Senala(const Orden& orden)
{
    modo = orden.tipo == V_ORDENA_IR_A_PUNTO ? MODO_VE : MODO_MIRA;
    objetivo = compor->enemigoDistraido;
    const ParametrosPunto* p = orden.Get<ParametrosPunto>();
    if (objetivo == nullptr || p == nullptr || p->pos.poligono == nullptr) {
        RechazaOrden(bicho, VOZ_RECHAZO);
        Termina();
        return;
    }
    punto = p->pos;
    compor->PonAnimacion(ANIM_SENALAR);
    senalando = 1;
    AceptaOrden(bicho, VOZ_EMPEZAR);
    // Already facing the point, the order waits for the pointing's mark all the same.
    if (!PuntoEnAnguloDeBicho(bicho, Punto(punto), ANGULO_DE_FRENTE)) compor->EncararPunto(Punto(punto));
    estado = DISTRAER_ENCARANDO;
}

void AUDistraerAleman::VeDistrayendo(const Orden& orden)
{
    if (senalando != 0) {
        senalando = 0;
        compor->ParaAnimacion();
    }
    const ParametrosPunto* p = orden.Get<ParametrosPunto>();
    PosMundo destino = p != nullptr ? p->pos : PosMundo{};
    bool valido = destino.poligono != nullptr;
    if (valido && !IsPoligonoValidoParaBicho(destino.poligono, bicho, 0, 0)) {
        PoligonoMapa* poligono = nullptr;
        Vector3D cerca;
        valido = BuscaPosicionValidaBicho(Punto(destino), destino.poligono, bicho, &poligono, &cerca, 0, 0) &&
                 poligono != nullptr;
        if (valido) destino = {cerca.x, cerca.y, cerca.z, poligono};
    }
    if (!valido || compor->IrAPunto(destino, orden.correr == 1, compor->GetEstadoLogicoMarcha()) != 0) {
        RechazaOrden(bicho, VOZ_RECHAZO);
        Termina();
        return;
    }
    // The spy walking away lets the soldier go; Mirelda keeps him while he sees her.
    if (compor->enemigoDistraido != nullptr && GetIdentidadBicho(bicho) == IDENTIDAD_ESPIA) {
        compor->SetEnemigoDistraido(nullptr);
    }
    AceptaOrden(bicho, VOZ_EMPEZAR);
    estado = DISTRAER_YENDO;
}

void AUDistraerAleman::Suelta()
{
    if (compor->enemigoDistraido != nullptr) compor->SetEnemigoDistraido(nullptr);
    Termina();
}

void AUDistraerAleman::DejaDeIr()
{
    const EstadoLogico* logico = bicho->GetEstadoLogico();
    if (logico != nullptr && logico->GetEstado() != EL_NORMAL) {
        Termina();
        return;
    }
    if (estado == DISTRAER_ANDANDO) {
        estado = DISTRAER_FRENANDO;
        compor->ReejecutaPasoMovimiento(MANEJADOR_PASO_FRENA);
    } else if (estado == DISTRAER_YENDO) {
        estado = DISTRAER_FRENANDO_YENDO;
        compor->ReejecutaPasoMovimiento(MANEJADOR_PASO_FRENA);
    }
}

bool AUDistraerAleman::ProcesaMensaje(int32_t codigo, void* datos)
{
    if (codigo == EVENTO_LIBERA) {
        if (compor != nullptr && compor->enemigoDistraido != nullptr) compor->SetEnemigoDistraido(nullptr);
        Termina();
        return true;
    }
    if (codigo == EVENTO_TERMINA) {
        Termina();
        return true;
    }
    return AccionUsuario::ProcesaMensaje(codigo, datos);
}

// ---- The tick --------------------------------------------------------------------------------------

void AUDistraerAleman::Paso()
{
    AccionUsuario::Paso();
    if (bicho == nullptr || compor == nullptr) return;
    const int32_t movimiento = compor->GetEstadoMovimiento();
    switch (estado) {
    case DISTRAER_ANDANDO:
        if (!IsObjetivoValido(true)) {
            Termina();
            break;
        }
        if (!compor->BichoAlAlcance(objetivo, ALCANCE_CUADRADO)) {
            if (movimiento == GM_FALLIDO) {
                Termina();
                break;
            }
            if (movimiento != GM_CONSEGUIDO) break;
        }
        compor->DetieneMovimiento();
        AlcanzaObjetivo();
        break;
    case DISTRAER_ENCARANDO:
        if (!IsObjetivoValido(senalando == 0)) {
            Termina();
            break;
        }
        if (movimiento == GM_FALLIDO) {
            Termina();
            break;
        }
        // A turn in progress, or suspended, is waited for; a character that did not need to turn
        // has no movement at all.
        if (movimiento != GM_CONSEGUIDO && movimiento != GM_INACTIVO) break;
        if (senalando == 0) {
            AplicaDistraccion();
            Termina();
            break;
        }
        // While the pointing plays, its first time mark passes the order; one without marks
        // passes it when it ends.
        if (compor->GetEstadoAnimacion() == REPRODUCTOR_EN_CURSO && !compor->IsEnMarca(ANIM_SENALAR, nullptr)) break;
        AplicaDistraccion();
        estado = DISTRAER_SENALANDO;
        break;
    case DISTRAER_YENDO:
        if (GetIdentidadBicho(bicho) == IDENTIDAD_MIRELDA && compor->enemigoDistraido != nullptr &&
            !IsLineaLibreBichos(compor->enemigoDistraido, bicho)) {
            compor->SetEnemigoDistraido(nullptr);
        }
        if (movimiento == GM_CONSEGUIDO || movimiento == GM_FALLIDO) Termina();
        break;
    case DISTRAER_FRENANDO:
        if (movimiento == GM_CONSEGUIDO) Termina();
        break;
    case DISTRAER_FRENANDO_YENDO:
        if (movimiento != GM_EN_CURSO) Termina();
        break;
    case DISTRAER_SENALANDO:
        if (compor->GetEstadoAnimacion() != REPRODUCTOR_EN_CURSO) Termina();
        break;
    default: break;
    }
}

void AUDistraerAleman::Finaliza(int32_t /*motivo*/)
{
    objetivo = nullptr;
    reservado = 0;
    if (senalando != 0) {
        if (compor != nullptr) compor->ParaAnimacion();
        senalando = 0;
    }
    if (compor != nullptr) compor->DetieneMovimiento();
    estado = DISTRAER_INACTIVA;
}

int32_t AUDistraerAleman::EntregaResultado(ParametrosPersonaje* parametros)
{
    const int32_t r = AccionUsuario::EntregaResultado(parametros);
    if (parametros != nullptr && compor != nullptr) {
        if (compor->GetFlags() & FL_DISFRAZADO) parametros->accionesPosibles1 |= PUEDE_DISTRAER_DISFRAZADO;
        if (compor->GetFlags() & FL_VESTIDOMIRELDA) parametros->accionesPosibles1 |= PUEDE_DISTRAER_VESTIDA;
    }
    return r;
}

// ---- Saving ----------------------------------------------------------------------------------------

int32_t AUDistraerAleman::Serializa(int32_t direccion, FlujoGrabaCarga* flujo)
{
    if (direccion == CARGA) ReiniciaCampos();
    if (AccionUsuario::Serializa(direccion, flujo) != 0) return 1;
    if (!IsConfigurada()) return 0;
    Vector3D posicion = Punto(punto);
    PoligonoMapa* poligono = punto.poligono;
    bool ok = GrabaCargaValor(direccion, &estado, flujo) == 0 && GrabaCargaValor(direccion, &modo, flujo) == 0 &&
              GrabaCargaPunteroBicho(direccion, &objetivo, flujo) == 0 &&
              GrabaCargaValor(direccion, &reservado, flujo) == 0 &&
              GrabaCargaValor(direccion, &senalando, flujo) == 0 &&
              GrabaCargaPosMundo(direccion, &posicion, &poligono, flujo) == 0;
    if (direccion == GRABA) return ok ? 0 : 1;
    ok = ok && estado >= DISTRAER_INACTIVA && estado <= DISTRAER_SENALANDO && modo >= MODO_DISTRAE &&
         modo <= MODO_NADA && reservado <= 1 && senalando <= 1;
    if (!ok) {
        // A load that fails leaves nothing half read.
        ReiniciaCampos();
        LimpiaEnlaces();
        return 1;
    }
    punto = {posicion.x, posicion.y, posicion.z, poligono};
    return 0;
}
