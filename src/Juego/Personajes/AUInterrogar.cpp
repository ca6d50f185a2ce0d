#include "Juego/Personajes/AUInterrogar.h"

#include "Juego/Animadores/DefAnimacion.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/ParametrosPersonaje.h"
#include "Juego/Comun/GrabaCargaReferencias.h"
#include "Juego/Geometria/CarasIntendencia.h"
#include "Juego/Navegacion/EstadosMovimiento.h"
#include "Juego/Ordenes/Orden.h"
#include "Juego/Ordenes/ServiciosAccionesCursor.h"
#include "Juego/Personajes/ComporUsuario.h"
#include "data/GrabaCarga.h"
#include "data/NodoDatos.h"

AUInterrogar::~AUInterrogar()
{
    if (IsConfigurada()) LimpiaEnlaces();
}

void AUInterrogar::Aborta()
{
    if (IsConfigurada()) AccionUsuario::Aborta();
}

void AUInterrogar::LimpiaCampos()
{
    estado = INTERROGAR_NUEVA;
    victima = nullptr;
    respondida = 0;
}

int32_t AUInterrogar::Configura(const NodoDatos* nodo)
{
    LimpiaCampos();
    const NodoDatos* hijo = nodo != nullptr ? nodo->GetHijo("PREGUNTA") : nullptr;
    const char* texto = hijo != nullptr ? hijo->ValorTexto() : nullptr;
    pregunta = texto != nullptr ? CodigoCuatroLetras(texto) : 0;
    return AccionUsuario::Configura(nodo);
}

int32_t AUInterrogar::Engancha(Bicho* personaje, ComporUsuario* comportamiento)
{
    LimpiaCampos();
    return AccionUsuario::Engancha(personaje, comportamiento);
}

bool AUInterrogar::IsInterrogable(uint32_t clase) const
{
    return !IsMuerto(victima) && (GetClasesObjetivo(victima) & clase) != 0;
}

// ---- Orders ------------------------------------------------------------------------------------

bool AUInterrogar::ProcesaOrden(const Orden* orden)
{
    if (orden == nullptr) return true;
    switch (orden->tipo) {
    case V_INTERROGA_A_BICHO:
    case V_DEJA_DE_INTERROGAR:
    case V_PREGUNTA_A_BICHO:
    case V_DEJA_DE_IR: break;
    default: return false;
    }
    if (bicho == nullptr || compor == nullptr) return true;
    switch (orden->tipo) {
    case V_INTERROGA_A_BICHO: Empieza(*orden); break;
    case V_DEJA_DE_INTERROGAR:
        NotificaMundo(bicho, VOZ_HECHO);
        Termina();
        break;
    case V_PREGUNTA_A_BICHO: Pregunta(); break;
    default:
        if (!IsErguido()) {
            Termina();
        } else if (estado == INTERROGAR_ACERCANDOSE) {
            Frena();
            estado = INTERROGAR_FRENANDO;
        }
        break;
    }
    return true;
}

void AUInterrogar::Empieza(const Orden& orden)
{
    const ParametrosBicho* p = orden.Get<ParametrosBicho>();
    victima = p != nullptr ? p->bicho : nullptr;
    if (victima == nullptr || (GetClasesObjetivo(victima) & CLASE_INTERROGABLE) == 0 ||
        compor->IrAPuntoManejo(victima, orden.correr == 1, MANEJO_INTERROGAR) != 0) {
        RechazaOrden(bicho, VOZ_RECHAZO);
        Termina();
        return;
    }
    estado = INTERROGAR_ACERCANDOSE;
    AceptaOrden(bicho, VOZ_EMPEZAR);
}

void AUInterrogar::Pregunta()
{
    compor->SetEnAccion(true);
    Bicho* interrogado = compor->enemigoInterrogado;
    if (interrogado == nullptr) return;
    PreguntaBicho registro{bicho, pregunta, 0};
    interrogado->RecibeEvento(EVENTO_PREGUNTA, &registro);
    if (registro.respuesta == 1) LanzaEventoIntendencia(pregunta);
}

bool AUInterrogar::ProcesaMensaje(int32_t codigo, void* datos)
{
    if (codigo == MENSAJE_RESPUESTA && datos != nullptr && *static_cast<const uint32_t*>(datos) == pregunta) {
        respondida = 1;
        return true;
    }
    return AccionUsuario::ProcesaMensaje(codigo, datos);
}

// ---- Per tick ----------------------------------------------------------------------------------

void AUInterrogar::Paso()
{
    AccionUsuario::Paso();
    if (bicho == nullptr || compor == nullptr) return;
    const int32_t movimiento = compor->GetEstadoMovimiento();
    switch (estado) {
    case INTERROGAR_ACERCANDOSE:
        if (!IsInterrogable(CLASE_INTERROGABLE)) {
            Termina();
        } else if (movimiento == GM_CONSEGUIDO) {
            compor->DetieneMovimiento();
            compor->EncararPunto(victima->GetPosicion());
            estado = INTERROGAR_ENCARANDO;
        } else if (movimiento == GM_FALLIDO) {
            Termina();
        }
        break;
    case INTERROGAR_ENCARANDO:
        if (!IsInterrogable(CLASE_DISPUESTO)) {
            Termina();
        } else if (movimiento == GM_CONSEGUIDO) {
            victima->RecibeEvento(EVENTO_INTERROGADO, bicho);
            compor->SetEnemigoInterrogado(victima);
            Termina();
        } else if (movimiento == GM_FALLIDO) {
            Termina();
        }
        break;
    case INTERROGAR_FRENANDO:
        if (movimiento == GM_CONSEGUIDO) Termina();
        break;
    default: break;
    }
}

void AUInterrogar::Finaliza(int32_t /*motivo*/)
{
    victima = nullptr;
    if (compor != nullptr) compor->DetieneMovimiento();
    estado = INTERROGAR_INACTIVA;
    if (compor != nullptr) compor->SetEnAccion(false);
}

int32_t AUInterrogar::EntregaResultado(ParametrosPersonaje* parametros)
{
    const int32_t r = AccionUsuario::EntregaResultado(parametros);
    if (parametros != nullptr && !respondida) parametros->PonCapacidad(CAPACIDAD_SIN_RESPUESTA);
    return r;
}

int32_t AUInterrogar::Serializa(int32_t direccion, FlujoGrabaCarga* flujo)
{
    if (direccion == CARGA) LimpiaCampos();
    if (AccionUsuario::Serializa(direccion, flujo) != 0) return 1;
    if (!IsConfigurada()) return 0;
    const bool bien =
        GrabaCargaValor(direccion, &estado, flujo) == 0 && GrabaCargaValor(direccion, &pregunta, flujo) == 0 &&
        GrabaCargaValor(direccion, &respondida, flujo) == 0 && GrabaCargaBicho(direccion, &victima, flujo) == 0;
    if (direccion == GRABA) return bien ? 0 : 1;
    const bool conocido = estado == INTERROGAR_NUEVA || estado == INTERROGAR_INACTIVA ||
                          estado == INTERROGAR_ACERCANDOSE || estado == INTERROGAR_ENCARANDO ||
                          estado == INTERROGAR_FRENANDO;
    if (!bien || !conocido || respondida > 1 || (IsActiva() && victima == nullptr)) {
        LimpiaCampos();
        LimpiaEnlaces();
        return 1;
    }
    return 0;
}
