#include "Juego/Personajes/AUInteractuar.h"

#include "Juego/Bichos/Bicho.h"
#include "Juego/Comun/GrabaCargaReferencias.h"
#include "Juego/Navegacion/EstadosMovimiento.h"
#include "Juego/Ordenes/Orden.h"
#include "Juego/Ordenes/ServiciosAccionesCursor.h"
#include "Juego/Personajes/ComporUsuario.h"
#include "data/GrabaCarga.h"

AUInteractuar::~AUInteractuar()
{
    if (IsConfigurada()) LimpiaEnlaces();
}

void AUInteractuar::Aborta()
{
    if (IsConfigurada()) AccionUsuario::Aborta();
}

void AUInteractuar::LimpiaCampos()
{
    estado = INTERACTUAR_INACTIVA;
    victima = nullptr;
}

int32_t AUInteractuar::Configura(const NodoDatos* nodo)
{
    LimpiaCampos();
    return AccionUsuario::Configura(nodo);
}

bool AUInteractuar::OfreceInteraccion(const Bicho* b)
{
    return b != nullptr && (GetEstadoVida(b) & VIDA_YA_NO_HABLA) == 0;
}

bool AUInteractuar::ProcesaOrden(const Orden* orden)
{
    if (orden == nullptr || orden->tipo != V_INTERACTUO_CONTIGO) return false;
    if (bicho != nullptr && compor != nullptr) Empieza(*orden);
    return true;
}

void AUInteractuar::Empieza(const Orden& orden)
{
    const ParametrosBicho* p = orden.Get<ParametrosBicho>();
    Bicho* entidad = p != nullptr ? p->bicho : nullptr;
    if (!OfreceInteraccion(entidad)) {
        RechazaOrden(bicho, VOZ_RECHAZO);
        Termina();
        return;
    }
    compor->SetEnAccion(true);
    // Someone riding is reached where the carrier stands.
    Bicho* destino = entidad->GetVehiculo() != nullptr ? entidad->GetVehiculo() : entidad;
    if (compor->IrAPuntoManejo(destino, orden.correr == 1, MANEJO_INTERACTUAR) != 0) {
        RechazaOrden(bicho, VOZ_RECHAZO);
        Termina();
        return;
    }
    victima = entidad;
    AceptaOrden(bicho, VOZ_EMPEZAR);
    estado = INTERACTUAR_ACERCANDOSE;
}

void AUInteractuar::Paso()
{
    AccionUsuario::Paso();
    if (bicho == nullptr || compor == nullptr || estado == INTERACTUAR_INACTIVA) return;
    if (!OfreceInteraccion(victima)) {
        Termina();
        return;
    }
    const int32_t movimiento = compor->GetEstadoMovimiento();
    if (movimiento == GM_FALLIDO) {
        Termina();
    } else if (movimiento == GM_CONSEGUIDO && estado == INTERACTUAR_ACERCANDOSE) {
        compor->EncararPunto(victima->GetPosicion());
        estado = INTERACTUAR_ENCARANDO;
    } else if (movimiento == GM_CONSEGUIDO) {
        victima->RecibeEvento(EVENTO_INTERACCION, bicho);
        Termina();
    }
}

void AUInteractuar::Finaliza(int32_t /*motivo*/)
{
    if (compor != nullptr) {
        compor->DetieneMovimiento();
        compor->SetEnAccion(false);
    }
    LimpiaCampos();
}

int32_t AUInteractuar::Serializa(int32_t direccion, FlujoGrabaCarga* flujo)
{
    if (direccion == CARGA) LimpiaCampos();
    if (AccionUsuario::Serializa(direccion, flujo) != 0) return 1;
    if (!IsConfigurada()) return 0;
    const bool bien =
        GrabaCargaValor(direccion, &estado, flujo) == 0 && GrabaCargaBicho(direccion, &victima, flujo) == 0;
    if (direccion == GRABA) return bien ? 0 : 1;
    if (!bien || estado < INTERACTUAR_INACTIVA || estado > INTERACTUAR_ENCARANDO ||
        (IsActiva() && victima == nullptr)) {
        LimpiaCampos();
        LimpiaEnlaces();
        return 1;
    }
    return 0;
}
