#include "Juego/Personajes/AUUsarAsientos.h"

#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/ConsultasBicho.h"
#include "Juego/Bichos/EstadoLogico.h"
#include "Juego/Bichos/ParametrosPersonaje.h"
#include "Juego/Comun/GrabaCargaReferencias.h"
#include "Juego/Escenarios/GestoresMundoEnCurso.h"
#include "Juego/Navegacion/EstadosFisicos.h"
#include "Juego/Navegacion/EstadosMovimiento.h"
#include "Juego/Ordenes/Orden.h"
#include "Juego/Personajes/AUUsarVehiculo.h"
#include "Juego/Personajes/ComporUsuario.h"
#include "Juego/Personajes/ManejadoresPasoMovimiento.h"
#include "Juego/Personajes/ServiciosPersonajes.h"
#include "Juego/Vistas/CamaraSeguimiento.h"
#include "data/GrabaCarga.h"

namespace {

// The approach kind of a walk up to a seat, an interior or a hatch.
constexpr int32_t APROXIMACION_ASIENTO = 2;
constexpr uint32_t ESTADO_MUERTO = 0x1;

Bicho* BichoDe(const Orden& orden)
{
    const ParametrosBicho* p = orden.Get<ParametrosBicho>();
    return p != nullptr ? p->bicho : nullptr;
}

bool IsDestruido(const Bicho* b) { return b == nullptr || b->IsEstado(PALABRA_ENTIDAD, ESTADO_MUERTO); }

// The character's portrait control, when it is the interface's current one.
ControlPersonaje* ControlActual(const Bicho* b) { return GetControlInterfazActualDe(b); }

}  // namespace

// ---- The shared steps ----

void AUAccesoVehiculo::LimpiaCampos()
{
    estado = 0;
    objetivo = nullptr;
    LimpiaPropios();
}

void AUAccesoVehiculo::Aborta()
{
    if (IsConfigurada()) objetivo = nullptr;
    AccionUsuario::Aborta();
}

int32_t AUAccesoVehiculo::Configura(const NodoDatos* nodo)
{
    LimpiaCampos();
    return AccionUsuario::Configura(nodo) != 0 ? 1 : 0;
}

bool AUAccesoVehiculo::Aproxima(Bicho* destino, const Orden& orden)
{
    return compor->SigueListaPuntos(destino, orden.correr == 1, compor->GetEstadoLogicoMarcha(),
                                    APROXIMACION_ASIENTO) == 0;
}

void AUAccesoVehiculo::Pide()
{
    PeticionAsiento peticion;
    peticion.personaje = bicho;
    objetivo->RecibeEvento(eventoPeticion, &peticion);
    if (peticion.respuesta != 0) {
        Finaliza(FIN_PROPIO);
        return;
    }
    estado = estadoEsperando;
}

void AUAccesoVehiculo::Paso()
{
    AccionUsuario::Paso();
    if (bicho == nullptr || compor == nullptr) return;
    const int32_t r = compor->GetEstadoMovimiento();
    if (estado == estadoAndando) {
        if (r == GM_CONSEGUIDO && objetivo != nullptr) {
            if (bicho->GetEstadoFisico() == FST_AGACHADO) {
                compor->CambiaEstadoLogico(EL_NORMAL, nullptr);
                estado = ESTADO_LEVANTANDOSE;
            } else {
                Pide();
            }
        } else if (r == GM_FALLIDO || objetivo == nullptr) {
            Finaliza(FIN_PROPIO);
        }
    } else if (estado == ESTADO_LEVANTANDOSE) {
        // A target destroyed meanwhile would never admit the character: the action ends.
        if (IsDestruido(objetivo))
            Finaliza(FIN_PROPIO);
        else if (r == GM_CONSEGUIDO)
            Pide();
    }
}

int32_t AUAccesoVehiculo::Serializa(int32_t direccion, FlujoGrabaCarga* flujo)
{
    if (direccion == CARGA) LimpiaCampos();
    if (AccionUsuario::Serializa(direccion, flujo) != 0) return 1;
    if (!IsConfigurada()) return 0;
    bool bien = GrabaCargaValor(direccion, &estado, flujo) == 0;
    if (bien && !IsEstadoValido(estado)) bien = false;
    if (bien) bien = GrabaCargaBicho(direccion, &objetivo, flujo) == 0 && SerializaPropios(direccion, flujo) == 0;
    if (!bien) {
        if (direccion == CARGA) {
            LimpiaCampos();
            if (IsLimpiaAlFallar()) {
                LimpiaEnlaces();
                configurada = 0;
            }
        }
        return 1;
    }
    return 0;
}

// ---- The interior ----

bool AUUsarInteriorVehiculo::ProcesaOrden(const Orden* orden)
{
    if (orden == nullptr || bicho == nullptr || compor == nullptr) return false;
    switch (orden->tipo) {
    case V_MONTA_INTERIOR_VEHICULO: {
        Bicho* destino = BichoDe(*orden);
        if (destino == nullptr || estado == INTERIOR_DENTRO) return true;
        if (!Aproxima(destino, *orden)) {
            Finaliza(FIN_PROPIO);
            return true;
        }
        compor->SetEnAccion(true);
        estado = INTERIOR_ANDANDO;
        objetivo = destino;
        return true;
    }
    case V_DEJA_DE_IR:
        if (estado == INTERIOR_ANDANDO) {
            const EstadoLogico* logico = bicho->GetEstadoLogico();
            if (logico != nullptr && logico->GetEstado() != EL_NORMAL) {
                Finaliza(FIN_PROPIO);
            } else {
                estado = INTERIOR_PARANDO;
                compor->ReejecutaPasoMovimiento(MANEJADOR_PASO_FRENA);
            }
        }
        return true;
    default: return false;
    }
}

bool AUUsarInteriorVehiculo::ProcesaMensaje(int32_t codigo, void* datos)
{
    if (codigo == EV_EN_INTERIOR) {
        CentraVisorSiSeleccionado(bicho);
        Finaliza(FIN_PROPIO);
        return true;
    }
    return AccionUsuario::ProcesaMensaje(codigo, datos);
}

void AUUsarInteriorVehiculo::Paso()
{
    AUAccesoVehiculo::Paso();
    if (estado == INTERIOR_PARANDO && compor != nullptr && compor->GetEstadoMovimiento() == GM_CONSEGUIDO)
        Finaliza(FIN_PROPIO);
}

void AUUsarInteriorVehiculo::Finaliza(int32_t /*motivo*/)
{
    if (estado == INTERIOR_ANDANDO && compor != nullptr) compor->DetieneMovimiento();
    estado = 0;
    objetivo = nullptr;
    if (compor != nullptr) compor->SetEnAccion(false);
}

int32_t AUUsarInteriorVehiculo::EntregaResultado(ParametrosPersonaje* parametros)
{
    if (parametros == nullptr) return 0;
    parametros->accionesPosibles3 |= POSIBLE_INTERIOR_3;
    parametros->accionesPosibles4 |= POSIBLE_INTERIOR_4;
    if (estado == INTERIOR_DENTRO) parametros->banderasEstado |= BANDERA_DENTRO;
    return 0;
}

// ---- The seats ----

void AUUsarAsiento::Sientate(const Orden& orden, bool yaSentado)
{
    Bicho* asiento = BichoDe(orden);
    if (asiento == nullptr || yaSentado || asiento->GetEscenario() != bicho->GetEscenario()) {
        Finaliza(FIN_PROPIO);
        return;
    }
    objetivo = asiento;
    if (!Aproxima(asiento, orden)) {
        Finaliza(FIN_PROPIO);
        return;
    }
    compor->SetEnAccion(true);
    estado = ASIENTO_ANDANDO;
}

void AUUsarAsiento::CambiaVista()
{
    if (BichoEnEscenaVisor(bicho))
        CentraVisorEnBicho(bicho, -1);
    else if (Bicho* portador = bicho->GetVehiculo())
        CentraVisorEnBicho(portador, -1);
}

void AUUsarAsiento::PublicaPosible(ParametrosPersonaje* parametros, uint32_t bit) const
{
    if (estado == ASIENTO_ESPERANDO || estado == ASIENTO_SENTADO)
        parametros->accionesPosibles3 &= ~bit;
    else
        parametros->accionesPosibles3 |= bit;
}

bool AUUsarAsientoConductor::ProcesaOrden(const Orden* orden)
{
    if (orden == nullptr || bicho == nullptr || compor == nullptr) return false;
    ServiciosPersonajes& s = GetServiciosPersonajes();
    switch (orden->tipo) {
    case V_SIENTATE_EN_CONDUCTOR: Sientate(*orden, conduciendo != 0); return true;
    case V_INTERIOR_EXTERIOR_VEHICULO: CambiaVista(); return true;
    case V_CONDUCE_A_PUNTO: {
        const ParametrosPunto* p = orden->Get<ParametrosPunto>();
        if (!IsSentadoConduciendo() || p == nullptr || objetivo == nullptr) return true;
        DestinoAsiento destino;
        destino.x = p->pos.x;
        destino.y = p->pos.y;
        destino.z = p->pos.z;
        destino.correr = orden->correr == 1 ? 1 : 0;
        objetivo->RecibeEvento(EV_VEHICULO_CONDUCE_A_PUNTO, &destino);
        return true;
    }
    case V_DEJA_DE_CONDUCIR:
        if (IsSentadoConduciendo()) {
            if (objetivo != nullptr) objetivo->RecibeEvento(EV_VEHICULO_PARA, nullptr);
            Finaliza(FIN_PROPIO);
        }
        return true;
    case V_EMPIEZA_CONTROL_POR_TECLADO:
        if (IsSentadoConduciendo() && controlTeclado == 0 && objetivo != nullptr) {
            s.SetTecladoControl(GetControlInterfazDeBicho(bicho), true);
            objetivo->RecibeEvento(EV_VEHICULO_TECLADO_SI, nullptr);
            controlTeclado = 1;
        }
        return true;
    case V_TERMINA_CONTROL_POR_TECLADO:
        if (IsSentadoConduciendo() && controlTeclado != 0 && objetivo != nullptr) {
            s.SetTecladoControl(GetControlInterfazDeBicho(bicho), false);
            objetivo->RecibeEvento(EV_VEHICULO_TECLADO_NO, nullptr);
            controlTeclado = 0;
        }
        return true;
    case V_CONDUCE_SEGUN_TECLADO:
        if (IsSentadoConduciendo() && controlTeclado != 0 && objetivo != nullptr) {
            uint8_t teclas[7];
            TeclasConduccion(*orden, teclas);
            objetivo->RecibeEvento(EV_VEHICULO_TECLAS, teclas);
        }
        return true;
    default: return false;
    }
}

bool AUUsarAsientoConductor::ProcesaMensaje(int32_t codigo, void* datos)
{
    if (codigo != EV_EN_ASIENTO) return AccionUsuario::ProcesaMensaje(codigo, datos);
    estado = ASIENTO_SENTADO;
    conduciendo = 1;
    if (ControlPersonaje* control = ControlActual(bicho); control != nullptr && objetivo != nullptr) {
        GetServiciosPersonajes().SetTecladoControl(control, true);
        objetivo->RecibeEvento(EV_VEHICULO_TECLADO_SI, nullptr);
        controlTeclado = 1;
        CentraVisorEnBicho(bicho, -1);
    }
    return true;
}

void AUUsarAsientoConductor::Finaliza(int32_t /*motivo*/)
{
    if (estado == ASIENTO_ANDANDO && compor != nullptr) compor->DetieneMovimiento();
    if (estado == ASIENTO_SENTADO) {
        // The seat is left first; only then is keyboard driving switched off.
        if (conduciendo != 0) {
            if (objetivo != nullptr) objetivo->RecibeEvento(EV_DEJA_ASIENTO_VEHICULO, nullptr);
            conduciendo = 0;
        }
        if (controlTeclado != 0) {
            controlTeclado = 0;
            if (ControlPersonaje* control = ControlActual(bicho)) {
                GetServiciosPersonajes().SetTecladoControl(control, false);
                if (objetivo != nullptr) objetivo->RecibeEvento(EV_VEHICULO_TECLADO_NO, nullptr);
            }
        }
    }
    estado = 0;
    objetivo = nullptr;
    if (compor != nullptr) compor->SetEnAccion(false);
}

int32_t AUUsarAsientoConductor::EntregaResultado(ParametrosPersonaje* parametros)
{
    if (parametros != nullptr) PublicaPosible(parametros, POSIBLE_CONDUCTOR);
    return 0;
}

int32_t AUUsarAsientoConductor::SerializaPropios(int32_t direccion, FlujoGrabaCarga* flujo)
{
    return GrabaCargaValor(direccion, &controlTeclado, flujo) != 0 ||
                   GrabaCargaValor(direccion, &conduciendo, flujo) != 0
               ? 1
               : 0;
}

bool AUUsarAsientoArtillero::ProcesaOrden(const Orden* orden)
{
    if (orden == nullptr || bicho == nullptr || compor == nullptr) return false;
    switch (orden->tipo) {
    case V_SIENTATE_EN_ARTILLERO: Sientate(*orden, sentado != 0); return true;
    case V_SAL_DE_ASIENTO_ARTILLERO: Finaliza(FIN_PROPIO); return true;
    case V_INTERIOR_EXTERIOR_VEHICULO: CambiaVista(); return true;
    case V_VEHICULO_DISPARA_BICHO: {
        Bicho* blanco = BichoDe(*orden);
        if (estado == ASIENTO_SENTADO && objetivo != nullptr) objetivo->RecibeEvento(EV_VEHICULO_DISPARA_BICHO, blanco);
        return true;
    }
    case V_VEHICULO_DISPARA_POSICION: {
        const ParametrosPunto* p = orden->Get<ParametrosPunto>();
        if (estado != ASIENTO_SENTADO || objetivo == nullptr || p == nullptr) return true;
        PosicionAsiento posicion;
        posicion.x = p->pos.x;
        posicion.y = p->pos.y;
        posicion.z = p->pos.z;
        posicion.escenario = GetIndiceEscenarioPoligono(p->pos.poligono);
        objetivo->RecibeEvento(EV_VEHICULO_DISPARA_POSICION, &posicion);
        return true;
    }
    default: return false;
    }
}

bool AUUsarAsientoArtillero::ProcesaMensaje(int32_t codigo, void* datos)
{
    if (codigo != EV_EN_ASIENTO) return AccionUsuario::ProcesaMensaje(codigo, datos);
    estado = ASIENTO_SENTADO;
    sentado = 1;
    CentraVisorSiSeleccionado(bicho);
    return true;
}

void AUUsarAsientoArtillero::Finaliza(int32_t /*motivo*/)
{
    if (estado == ASIENTO_ANDANDO && compor != nullptr) compor->DetieneMovimiento();
    if (estado == ASIENTO_SENTADO && sentado != 0) {
        if (objetivo != nullptr) objetivo->RecibeEvento(EV_DEJA_ASIENTO_VEHICULO, nullptr);
        sentado = 0;
    }
    estado = 0;
    objetivo = nullptr;
    if (compor != nullptr) compor->SetEnAccion(false);
}

int32_t AUUsarAsientoArtillero::EntregaResultado(ParametrosPersonaje* parametros)
{
    if (parametros != nullptr) PublicaPosible(parametros, POSIBLE_ARTILLERO);
    return 0;
}

int32_t AUUsarAsientoArtillero::SerializaPropios(int32_t direccion, FlujoGrabaCarga* flujo)
{
    return GrabaCargaValor(direccion, &sentado, flujo) != 0 ? 1 : 0;
}

// ---- The hatch ----

bool AUUsarEscotilla::ProcesaOrden(const Orden* orden)
{
    if (orden == nullptr || bicho == nullptr || compor == nullptr) return false;
    if (orden->tipo != V_SAL_POR_ESCOTILLA) return false;
    Bicho* escotilla = BichoDe(*orden);
    if (escotilla == nullptr || escotilla->GetEscenario() != bicho->GetEscenario()) {
        Finaliza(FIN_PROPIO);
        return true;
    }
    objetivo = escotilla;
    if (!Aproxima(escotilla, *orden)) {
        Finaliza(FIN_PROPIO);
        return true;
    }
    compor->SetEnAccion(true);
    estado = ESCOTILLA_ANDANDO;
    return true;
}

bool AUUsarEscotilla::ProcesaMensaje(int32_t codigo, void* datos)
{
    if (codigo != EV_FUERA_POR_ESCOTILLA) return AccionUsuario::ProcesaMensaje(codigo, datos);
    Finaliza(FIN_PROPIO);
    return true;
}

void AUUsarEscotilla::Finaliza(int32_t /*motivo*/)
{
    if (estado == ESCOTILLA_ANDANDO && compor != nullptr) compor->DetieneMovimiento();
    estado = 0;
    objetivo = nullptr;
    if (compor != nullptr) compor->SetEnAccion(false);
}

int32_t AUUsarEscotilla::EntregaResultado(ParametrosPersonaje* parametros)
{
    if (parametros == nullptr) return 0;
    if (estado == ESCOTILLA_ESPERANDO)
        parametros->accionesPosibles3 &= ~POSIBLE_ESCOTILLA;
    else
        parametros->accionesPosibles3 |= POSIBLE_ESCOTILLA;
    return 0;
}
