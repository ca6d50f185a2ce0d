#include "Juego/Personajes/AUAbrirPuertaInterior.h"

#include <cmath>

#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/ConsultasBicho.h"
#include "Juego/Bichos/Interacciones.h"
#include "Juego/Bichos/ParametrosPersonaje.h"
#include "Juego/Bichos/TablasBicho.h"
#include "Juego/Comun/GrabaCargaReferencias.h"
#include "Juego/Geometria/SueloMundo.h"
#include "Juego/Navegacion/EstadosMovimiento.h"
#include "Juego/Ordenes/Orden.h"
#include "Juego/Ordenes/ReglasPuertaCursor.h"
#include "Juego/Personajes/ComporUsuario.h"
#include "base/AngulosBinarios.h"
#include "data/GrabaCarga.h"

namespace {

float Distancia2(const Vector3D& a, const Vector3D& b)
{
    const float dx = a.x - b.x;
    const float dy = a.y - b.y;
    return dx * dx + dy * dy;
}

// The door stands open; a door that publishes no leaf state counts as shut.
bool IsAbierta(const Bicho* puerta)
{
    bool abierta = false;
    return GetServiciosInteraccion().GetAperturaPuertaSector(puerta, abierta) && abierta;
}

}  // namespace

bool AUAbrirPuertaInterior::PuntosAcceso(const Bicho* puerta, const Bicho* personaje, PosMundo puntos[2])
{
    Vector3D delante;
    Vector3D detras;
    if (puerta == nullptr || personaje == nullptr ||
        !GetServiciosInteraccion().GetAccesosPuertaSector(puerta, delante, detras))
        return false;
    const Vector3D& p = personaje->GetPosicion();
    const Vector3D lado = Distancia2(p, delante) <= Distancia2(p, detras) ? delante : detras;
    // The sill's middle lies halfway between the two sides' access points.
    const Vector3D medio{(delante.x + detras.x) * 0.5f, (delante.y + detras.y) * 0.5f, (delante.z + detras.z) * 0.5f};
    const float largo = std::sqrt(Distancia2(lado, medio));
    const float f = largo > 0.0f ? DISTANCIA_HOJA / largo : 0.0f;
    const Vector3D cerca{medio.x + (lado.x - medio.x) * f, medio.y + (lado.y - medio.y) * f, lado.z};
    const int32_t escena = puerta->GetEscenario();
    puntos[0] = {cerca.x, cerca.y, cerca.z, GetPoligonoBajoPuntoMundo(escena, cerca)};
    // One already nearer the leaf than its side's access point starts from where it stands.
    if (personaje->GetEscenario() == escena && Distancia2(p, medio) < Distancia2(lado, medio))
        puntos[1] = {p.x, p.y, p.z, personaje->GetPoligono()};
    else
        puntos[1] = {lado.x, lado.y, lado.z, GetPoligonoBajoPuntoMundo(escena, lado)};
    return true;
}

uint32_t AUAbrirPuertaInterior::AnguloHaciaHoja(const Bicho* puerta, const Bicho* personaje)
{
    if (puerta == nullptr || personaje == nullptr) return 0;
    Vector3D delante;
    Vector3D detras;
    Vector3D hoja = puerta->GetPosicion();
    if (GetServiciosInteraccion().GetAccesosPuertaSector(puerta, delante, detras))
        hoja = {(delante.x + detras.x) * 0.5f, (delante.y + detras.y) * 0.5f, 0.0f};
    const Vector3D& p = personaje->GetPosicion();
    return uint32_t(AnguloDeVector(hoja.x - p.x, hoja.y - p.y));
}

AUAbrirPuertaInterior::~AUAbrirPuertaInterior()
{
    if (IsConfigurada()) LimpiaEnlaces();
}

void AUAbrirPuertaInterior::Aborta()
{
    if (IsConfigurada()) AccionUsuario::Aborta();
}

void AUAbrirPuertaInterior::LimpiaCampos()
{
    estado = INTERIOR_INACTIVA;
    victima = nullptr;
    abriendo = 0;
    necesitaLlave = 0;
}

int32_t AUAbrirPuertaInterior::Configura(const NodoDatos* nodo)
{
    LimpiaCampos();
    return AccionUsuario::Configura(nodo);
}

bool AUAbrirPuertaInterior::IsValida() const
{
    const DatosPuertaSector* d = GetDatosPuertaSectorDe(victima);
    if (d == nullptr) return false;
    if (!abriendo) return IsAbierta(victima);
    if (d->candada == 0) return !IsAbierta(victima);
    return IsInvulnerable() || Portado(TPB_LLAVE) != nullptr;
}

// ---- Orders ------------------------------------------------------------------------------------

bool AUAbrirPuertaInterior::ProcesaOrden(const Orden* orden)
{
    if (orden == nullptr) return true;
    if (orden->tipo != V_ABRE_CIERRA_PUERTA_INTERIOR && orden->tipo != V_DEJA_DE_IR) return false;
    if (bicho == nullptr || compor == nullptr) return true;
    if (orden->tipo == V_ABRE_CIERRA_PUERTA_INTERIOR)
        Empieza(*orden);
    else
        Termina();
    return true;
}

void AUAbrirPuertaInterior::Empieza(const Orden& orden)
{
    const ParametrosBicho* p = orden.Get<ParametrosBicho>();
    if (p == nullptr || p->bicho == nullptr) return;
    victima = p->bicho;
    const DatosPuertaSector* d = GetDatosPuertaSectorDe(victima);
    if (d == nullptr) {
        Termina();
        return;
    }
    abriendo = IsAbierta(victima) ? 0 : 1;
    necesitaLlave = d->candada != 0 ? 1 : 0;
    PosMundo puntos[2];
    int32_t indice = 0;
    if (!IsValida() || !PuntosAcceso(victima, bicho, puntos) ||
        compor->IrPorPuntos(puntos, 2, orden.correr == 1, &indice, Postura()) != 0) {
        Termina();
        return;
    }
    compor->SetEnAccion(true);
    if (necesitaLlave && abriendo && !IsInvulnerable()) SeleccionaObjetoDeTipo(bicho, TPB_LLAVE, false);
    estado = INTERIOR_ANDANDO;
}

// ---- Per tick ----------------------------------------------------------------------------------

void AUAbrirPuertaInterior::Paso()
{
    AccionUsuario::Paso();
    if (bicho == nullptr || compor == nullptr || estado == INTERIOR_INACTIVA) return;
    const int32_t movimiento = compor->GetEstadoMovimiento();
    if (movimiento == GM_FALLIDO) {
        Termina();
        return;
    }
    if (movimiento != GM_CONSEGUIDO) return;
    if (estado == INTERIOR_ANDANDO) {
        if (!IsValida()) {
            Termina();
            return;
        }
        compor->EncararAngulo(AnguloHaciaHoja(victima, bicho));
        estado = INTERIOR_ENCARANDO;
        return;
    }
    if (IsValida()) {
        if (!abriendo) {
            victima->RecibeEvento(EVENTO_CIERRA, bicho);
        } else {
            if (necesitaLlave && !IsInvulnerable()) victima->RecibeEvento(EVENTO_QUITA_LLAVE, nullptr);
            victima->RecibeEvento(EVENTO_ABRE, bicho);
        }
    }
    Termina();
}

void AUAbrirPuertaInterior::Finaliza(int32_t motivo)
{
    if (bicho != nullptr && compor != nullptr) {
        if (necesitaLlave) SeleccionaObjetoDeTipo(bicho, TPB_LLAVE, false);
        if (motivo != FIN_MUERTE) compor->ParaAnimacion();
        if (!IsAgachado(bicho)) compor->SetEnAccion(false);
        compor->DetieneMovimiento();
    }
    LimpiaCampos();
}

int32_t AUAbrirPuertaInterior::EntregaResultado(ParametrosPersonaje* parametros)
{
    if (parametros != nullptr) parametros->PonCapacidad(CAPACIDAD_PUERTA_INTERIOR);
    return 0;
}

int32_t AUAbrirPuertaInterior::Serializa(int32_t direccion, FlujoGrabaCarga* flujo)
{
    if (direccion == CARGA) LimpiaCampos();
    if (AccionUsuario::Serializa(direccion, flujo) != 0) return 1;
    if (!IsConfigurada()) return 0;
    const bool bien =
        GrabaCargaValor(direccion, &estado, flujo) == 0 && GrabaCargaBicho(direccion, &victima, flujo) == 0 &&
        GrabaCargaValor(direccion, &abriendo, flujo) == 0 && GrabaCargaValor(direccion, &necesitaLlave, flujo) == 0;
    if (direccion == GRABA) return bien ? 0 : 1;
    if (!bien || estado < INTERIOR_INACTIVA || estado > INTERIOR_ENCARANDO || abriendo > 1 || necesitaLlave > 1 ||
        (estado != INTERIOR_INACTIVA && victima == nullptr)) {
        LimpiaCampos();
        LimpiaEnlaces();
        return 1;
    }
    return 0;
}
