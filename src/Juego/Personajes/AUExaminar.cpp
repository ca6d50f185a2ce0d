#include "Juego/Personajes/AUExaminar.h"

#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/ConsultasBicho.h"
#include "Juego/Bichos/Objetos/ObjetosPortados.h"
#include "Juego/Bichos/ParametrosPersonaje.h"
#include "Juego/Bichos/SeleccionPersonajes.h"
#include "Juego/Comun/GrabaCargaReferencias.h"
#include "Juego/Navegacion/EstadosMovimiento.h"
#include "Juego/Ordenes/Orden.h"
#include "Juego/Personajes/ComporUsuario.h"
#include "Juego/Personajes/ServiciosPersonajes.h"
#include "Juego/Vistas/ColaPeticionesVista.h"
#include "data/GrabaCarga.h"

namespace {

ServiciosPersonajes& S() { return GetServiciosPersonajes(); }

bool IsJuegoConDuenos() { return GetServiciosConsultasBicho().IsDuenosPersonajes(); }

bool IsLocal(const Bicho* b) { return ColaPeticionesVista::Env().IsComandoLocal(b); }

bool IsExaminado(const Bicho* b) { return b->IsEstado(PALABRA_ENTIDAD, ESTADO_EXAMINADO); }

}  // namespace

AUExaminar::~AUExaminar()
{
    if (IsConfigurada()) LimpiaEnlaces();
}

void AUExaminar::LimpiaCampos()
{
    estado = EXAMINAR_QUIETO;
    objetivo = nullptr;
    interruptor = 0;
    idPeticionVista = -1;
    ventanaPeticion = 0;
    ventanaRespuesta = 0;
}

int32_t AUExaminar::Configura(const NodoDatos* nodo)
{
    LimpiaCampos();
    AccionUsuario::Configura(nodo);
    return IsConfigurada() ? 0 : 1;
}

int32_t AUExaminar::Engancha(Bicho* b, ComporUsuario* c)
{
    LimpiaCampos();
    return AccionUsuario::Engancha(b, c);
}

bool AUExaminar::IsExaminable(const Bicho* personaje, const Bicho* objetivo)
{
    if (personaje == nullptr || objetivo == nullptr) return false;
    if (!objetivo->IsEstado(PALABRA_CONTROL, CONTROL_EXAMINABLE)) return false;
    if (IsExaminado(objetivo) || IsExaminado(personaje)) return false;
    return objetivo->GetPortador() == nullptr;
}

// ---- Orders ------------------------------------------------------------------------------------

bool AUExaminar::ProcesaOrden(const Orden* orden)
{
    if (orden == nullptr || bicho == nullptr || compor == nullptr) return false;
    switch (orden->tipo) {
    case V_EXAMINA_BICHO:
    case V_EXAMINA_INTERRUPTOR: Empieza(*orden); return true;
    case V_DEJA_DE_EXAMINAR: DejaDeExaminar(); return true;
    case V_ABRE_INVENTARIO: AbreInventarioRed(orden->jugador); return true;
    default: return false;
    }
}

void AUExaminar::Empieza(const Orden& orden)
{
    const ParametrosBicho* p = orden.Get<ParametrosBicho>();
    Bicho* nuevo = p != nullptr ? p->bicho : nullptr;
    if (!IsExaminable(bicho, nuevo)) {
        RechazaOrden(bicho, VOZ_RECHAZO);
        Termina();
        return;
    }
    compor->SetEnAccion(true);
    const bool esInterruptor = orden.tipo == V_EXAMINA_INTERRUPTOR;
    if (esInterruptor && estado == EXAMINAR_VISTA_INTERRUPTOR && objetivo != nullptr) {
        S().QuitaPeticionVista(idPeticionVista);
        idPeticionVista = -1;
    }
    objetivo = nuevo;
    if (compor->SigueListaPuntos(objetivo, orden.correr == 1, compor->GetEstadoLogicoMarcha(), APROXIMACION_EXAMINAR) !=
        0) {
        RechazaOrden(bicho, VOZ_RECHAZO);
        Termina();
        return;
    }
    AceptaOrden(bicho, VOZ_EMPEZAR);
    estado = EXAMINAR_ANDANDO;
    interruptor = esInterruptor ? 1 : 0;
}

void AUExaminar::AbreInventarioRed(int32_t jugador)
{
    // Only the Yes of the target's owner, to a request this action made, opens the exchange.
    const bool pedido = ventanaPeticion != 0 || ventanaRespuesta != 0;
    // A Yes from another player changes nothing.
    if (objetivo != nullptr && EsMiembroComando(objetivo) && jugador != GetJugadorDePersonaje(objetivo)) return;
    if (estado == EXAMINAR_INTERCAMBIO && objetivo != nullptr && IsJuegoConDuenos() && pedido &&
        (IsLocal(bicho) || IsLocal(objetivo))) {
        bicho->PonEstado(PALABRA_ENTIDAD, ESTADO_EXAMINADO);
        objetivo->PonEstado(PALABRA_ENTIDAD, ESTADO_EXAMINADO);
        S().AbreVentanaInventario(bicho, objetivo);
    }
    CierraVentanas();
}

void AUExaminar::CierraVentanas()
{
    if (ventanaPeticion != 0) {
        S().CierraPeticionInventario();
    } else if (ventanaRespuesta != 0) {
        S().CierraRespuestaInventario();
    }
    ventanaPeticion = 0;
    ventanaRespuesta = 0;
}

void AUExaminar::DejaDeExaminar()
{
    if (objetivo != nullptr) {
        objetivo->QuitaEstado(PALABRA_ENTIDAD, ESTADO_EXAMINADO);
        const int32_t tipo = objetivo->GetTipoCompor();
        if (tipo != TIPO_SOLDADO && tipo != TIPO_SOLDADO_PATRULLA && !EsMiembroComando(objetivo))
            objetivo->PonEstado(PALABRA_ZONA, ZONA_RESALTE_TENUE);
    }
    bicho->QuitaEstado(PALABRA_ENTIDAD, ESTADO_EXAMINADO);
    if (IsJuegoConDuenos() && S().IsPantallaInventarioRed() &&
        (IsLocal(bicho) || (objetivo != nullptr && EsMiembroComando(objetivo) && IsLocal(objetivo))))
        S().CierraInventarioRed();
    CierraVentanas();
    NotificaMundo(bicho, VOZ_HECHO);
    Termina();
}

// ---- Per tick ----------------------------------------------------------------------------------

void AUExaminar::Paso()
{
    Limpia();
    if (estado != EXAMINAR_ANDANDO || bicho == nullptr || compor == nullptr) return;
    if (!IsExaminable(bicho, objetivo)) {
        Termina();
        return;
    }
    switch (compor->GetEstadoMovimiento()) {
    case GM_FALLIDO: Termina(); return;
    case GM_CONSEGUIDO: Llega(); return;
    default: return;
    }
}

void AUExaminar::Llega()
{
    if (interruptor != 0) {
        estado = EXAMINAR_VISTA_INTERRUPTOR;
        idPeticionVista = S().PideVistaInterruptor(bicho, objetivo);
        return;
    }
    // The owner player is busy in another exchange when its characters carry the selection mark.
    if (IsExaminado(objetivo) || bicho->GetMarcaSeleccion() != 0) {
        Termina();
        return;
    }
    estado = EXAMINAR_INTERCAMBIO;
    const bool duenos = IsJuegoConDuenos();
    const bool ajenoAlObjetivo = EsMiembroComando(objetivo) && !IsLocal(objetivo);
    if (!duenos) {
        S().AbreVentanaInventario(bicho, objetivo);
    } else if (IsLocal(bicho)) {
        if (ajenoAlObjetivo) {
            S().AbrePeticionInventario(GetJugadorDePersonaje(objetivo), bicho, objetivo);
            ventanaPeticion = 1;
        } else {
            S().AbreVentanaInventario(bicho, objetivo);
        }
    } else if (EsMiembroComando(objetivo) && IsLocal(objetivo)) {
        S().AbreRespuestaInventario(GetJugadorDePersonaje(bicho), bicho, objetivo);
        ventanaRespuesta = 1;
    }
    bicho->PonEstado(PALABRA_ENTIDAD, ESTADO_EXAMINADO);
    objetivo->PonEstado(PALABRA_ENTIDAD, ESTADO_EXAMINADO);
    if (duenos) {
        const int32_t jugador = GetJugadorDePersonaje(bicho);
        MarcaSeleccionPersonaje(jugador);
        const int32_t otro = EsMiembroComando(objetivo) ? GetJugadorDePersonaje(objetivo) : jugador;
        if (otro != jugador) MarcaSeleccionPersonaje(otro);
    }
}

void AUExaminar::Finaliza(int32_t motivo)
{
    if (compor != nullptr && motivo != FIN_MUERTE) compor->DetieneMovimiento();
    if (objetivo != nullptr) {
        if (estado == EXAMINAR_VISTA_INTERRUPTOR) {
            S().QuitaPeticionVista(idPeticionVista);
        } else if (estado == EXAMINAR_INTERCAMBIO) {
            objetivo->QuitaEstado(PALABRA_ENTIDAD, ESTADO_EXAMINADO);
            if (bicho != nullptr) bicho->QuitaEstado(PALABRA_ENTIDAD, ESTADO_EXAMINADO);
            if (IsJuegoConDuenos()) {
                const int32_t jugador = GetJugadorDePersonaje(bicho);
                DesmarcaSeleccionPersonaje(jugador);
                if (EsMiembroComando(objetivo)) {
                    const int32_t otro = GetJugadorDePersonaje(objetivo);
                    if (otro != jugador) DesmarcaSeleccionPersonaje(otro);
                }
            }
        }
    }
    objetivo = nullptr;
    estado = EXAMINAR_QUIETO;
    idPeticionVista = -1;
    if (compor != nullptr) compor->SetEnAccion(false);
}

int32_t AUExaminar::EntregaResultado(ParametrosPersonaje* parametros)
{
    const int32_t r = AccionUsuario::EntregaResultado(parametros);
    if (parametros != nullptr && bicho != nullptr && bicho->GetObjetosPortados() != nullptr &&
        bicho->GetMochila() != nullptr)
        parametros->accionesPosibles5 |= PUEDE_INTERCAMBIAR;
    return r;
}

int32_t AUExaminar::Serializa(int32_t direccion, FlujoGrabaCarga* flujo)
{
    if (direccion == CARGA) LimpiaCampos();
    if (AccionUsuario::Serializa(direccion, flujo) != 0) return 1;
    if (!IsConfigurada()) return 0;
    if (GrabaCargaValor(direccion, &estado, flujo) != 0) return 1;
    if (GrabaCargaBicho(direccion, &objetivo, flujo) != 0) {
        LimpiaCampos();
        return 1;
    }
    if (GrabaCargaValor(direccion, &interruptor, flujo) != 0 ||
        GrabaCargaValor(direccion, &idPeticionVista, flujo) != 0 || estado < EXAMINAR_QUIETO ||
        estado > EXAMINAR_INTERCAMBIO || (estado != EXAMINAR_QUIETO && objetivo == nullptr)) {
        if (direccion == CARGA) LimpiaCampos();
        return 1;
    }
    return 0;
}
