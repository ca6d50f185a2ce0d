#include "Juego/Personajes/AUApuntarPorTransfer.h"

#include "Juego/Animadores/IndicesAnimacion.h"
#include "Juego/Bichos/Acciones.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/ConsultasBicho.h"
#include "Juego/Bichos/DatosVentana.h"
#include "Juego/Bichos/Dummy.h"
#include "Juego/Bichos/EntradasAcciones.h"
#include "Juego/Bichos/Interacciones.h"
#include "Juego/Bichos/Objetos/ReglasObjetos.h"
#include "Juego/Bichos/ParametrosPersonaje.h"
#include "Juego/Bichos/Plantilla.h"
#include "Juego/Bichos/ReproductorAnimacion.h"
#include "Juego/Comun/GrabaCargaReferencias.h"
#include "Juego/Comun/PosMundo.h"
#include "Juego/Geometria/GeometriaEscenario.h"
#include "Juego/Ordenes/Orden.h"
#include "Juego/Personajes/ComporUsuario.h"
#include "Juego/Personajes/ServiciosPersonajes.h"
#include "data/GrabaCarga.h"

namespace {

// What the status record shows.
constexpr uint32_t POSIBLE_APUNTAR = 0x10u;  // in the third possible-actions word
constexpr uint32_t HABILIDAD_APUNTAR = 0x200u;  // in the fifth
constexpr uint32_t ESTADO_APUNTANDO = 0x1000u;
constexpr uint32_t ESTADO_DESENFUNDANDO = 0x8000u;
constexpr uint32_t ESTADO_MIRA_EN_VENTANA = 0x800000u;

ServiciosPersonajes& S() { return GetServiciosPersonajes(); }

}  // namespace

AUApuntarPorTransfer::~AUApuntarPorTransfer() { Reinicia(); }

void AUApuntarPorTransfer::ReiniciaCampos()
{
    reservadoBicho = ventana = nullptr;
    estado = APUNTAR_QUIETO;
    cuentaReservada = framesEnfundar = framesDisparo = 0;
    idVista = -1;
    apuntaEnVentana = enfundarAlAcabar = 0;
}

void AUApuntarPorTransfer::Aborta()
{
    if (configurada) LimpiaEnlaces();
    configurada = 0;
}

int32_t AUApuntarPorTransfer::Configura(const NodoDatos* nodo)
{
    ReiniciaCampos();
    return AccionUsuario::Configura(nodo);
}

int32_t AUApuntarPorTransfer::Engancha(Bicho* personaje, ComporUsuario* comporUsuario)
{
    const int32_t r = AccionUsuario::Engancha(personaje, comporUsuario);
    if (r == 0) framesDisparo = compor->GetNumFramesAnimacion(ANIM_DISPARAR_FUSIL);
    return r;
}

// ---- Orders -------------------------------------------------------------------------------------

bool AUApuntarPorTransfer::ProcesaOrden(const Orden* orden)
{
    if (orden == nullptr) return false;
    switch (orden->tipo) {
    case V_APUNTA_RIFLE_POR_VENTANA:
    case V_METE_MIRA_EN_VENTANA:
    case V_SACA_MIRA_DE_VENTANA:
    case V_DEJA_DE_APUNTAR_POR_TRANSFER:
    case V_DISPVENTANA_A_POSICION:
    case V_DISPVENTANA_A_BICHO:
    case V_DISPVENTANA_A_DUMMY: break;
    default: return false;
    }
    if (bicho == nullptr || compor == nullptr) return true;
    const bool puedeDisparar = estado == APUNTAR_LISTO || estado == APUNTAR_EN_VENTANA;
    switch (orden->tipo) {
    case V_APUNTA_RIFLE_POR_VENTANA:
        if (estado != APUNTAR_QUIETO) break;
        compor->SetEnAccion(true);
        compor->PonAnimacion(ANIM_DESENFUNDAR_FUSIL);
        compor->PonAnimacionAvance(ANIM_DESENFUNDAR_FUSIL);
        estado = APUNTAR_DESENFUNDANDO;
        break;
    case V_METE_MIRA_EN_VENTANA: {
        const ParametrosBicho* p = orden->Get<ParametrosBicho>();
        Bicho* nueva = p != nullptr ? p->bicho : nullptr;
        if (!PuedeUsarVentana(nueva, bicho, true)) break;
        compor->SetEnAccion(true);
        QuitaVista();
        ventana = nueva;
        idVista = S().PideVistaObjeto(bicho, PETICION_VISTA_MIRA, ventana);
        apuntaEnVentana = 1;
        estado = APUNTAR_EN_VENTANA;
        break;
    }
    case V_SACA_MIRA_DE_VENTANA:
        if (apuntaEnVentana) SacaMira();
        break;
    case V_DEJA_DE_APUNTAR_POR_TRANSFER:
        if (apuntaEnVentana) {
            SacaMira();
        } else if (estado != APUNTAR_ENFUNDANDO) {
            Enfunda();
        }
        break;
    case V_DISPVENTANA_A_POSICION: {
        const ParametrosPunto* p = orden->Get<ParametrosPunto>();
        if (p == nullptr || p->pos.poligono == nullptr) break;
        if (puedeDisparar) {
            compor->SetEnAccion(true);
            DisparaAPosicion(p->pos);
        } else if (estado == APUNTAR_DISPARANDO) {
            RechazaOrden(bicho, VOZ_RECHAZO);
        }
        break;
    }
    case V_DISPVENTANA_A_BICHO: {
        const ParametrosBicho* p = orden->Get<ParametrosBicho>();
        if (p == nullptr || p->bicho == nullptr) break;
        if (puedeDisparar) {
            DisparaABicho(p->bicho);
        } else if (estado == APUNTAR_DISPARANDO) {
            RechazaOrden(bicho, VOZ_RECHAZO);
        }
        break;
    }
    case V_DISPVENTANA_A_DUMMY: {
        const ParametrosDummy* p = orden->Get<ParametrosDummy>();
        if (p == nullptr || p->dummy == nullptr) break;
        if (puedeDisparar) {
            DisparaADummy(p->dummy);
        } else if (estado == APUNTAR_DISPARANDO) {
            RechazaOrden(bicho, VOZ_RECHAZO);
        }
        break;
    }
    default: break;
    }
    return true;
}

void AUApuntarPorTransfer::QuitaVista()
{
    if (!apuntaEnVentana) return;
    S().QuitaPeticionVista(idVista);
    idVista = -1;
    apuntaEnVentana = 0;
}

void AUApuntarPorTransfer::SacaMira()
{
    compor->SetEnAccion(true);
    ventana = nullptr;
    QuitaVista();
    estado = APUNTAR_LISTO;
}

void AUApuntarPorTransfer::Enfunda()
{
    framesEnfundar = compor->GetNumFramesAnimacion(ANIM_ENFUNDAR_FUSIL);
    compor->PonAnimacion(ANIM_ENFUNDAR_FUSIL);
    compor->PonAnimacionAvance(ANIM_ENFUNDAR_FUSIL);
    estado = APUNTAR_ENFUNDANDO;
}

// ---- Firing -------------------------------------------------------------------------------------

int32_t AUApuntarPorTransfer::EscenaTrasVentana(const PosMundo& posicion) const
{
    const DatosVentana* d = GetServiciosInteraccion().GetDatosVentana(bicho->GetVentanaEnUso());
    if (d != nullptr && d->salida.poligono != nullptr) return GetEscenarioDePoligono(d->salida.poligono);
    return GetEscenarioDePoligono(posicion.poligono);
}

void AUApuntarPorTransfer::DisparaABicho(Bicho* objetivo)
{
    const int32_t clase = GetParamAccionAliado(GetIdentidadBicho(bicho));
    if (apuntaEnVentana) {
        AplicaAccion64SobreBichoB(bicho, objetivo, clase, OPCION_VALIDA_ANTES, 1.0f);
    } else {
        AplicaAccion8SobreBichoB(bicho, objetivo, clase, OPCION_VALIDA_ANTES, 1.0f);
    }
    TrasDisparo();
}

void AUApuntarPorTransfer::DisparaADummy(Dummy* objetivo)
{
    PuntoObjeto punto;
    punto.dueno = objetivo->dueno;
    objetivo->GetPosicion(punto.posicion, punto.poligono);
    const int32_t clase = GetParamAccionAliado(GetIdentidadBicho(bicho));
    if (apuntaEnVentana) {
        AplicaAccion65ConBichoD(bicho, &punto, clase, OPCION_VALIDA_ANTES, 1.0f);
    } else {
        AplicaAccion23ConBichoD(bicho, &punto, clase, OPCION_VALIDA_ANTES, 1.0f);
    }
    TrasDisparo();
}

void AUApuntarPorTransfer::DisparaAPosicion(const PosMundo& posicion)
{
    const Vector3D punto{posicion.x, posicion.y, posicion.z};
    const int32_t escena = EscenaTrasVentana(posicion);
    const int32_t clase = GetParamAccionAliado(GetIdentidadBicho(bicho));
    if (apuntaEnVentana) {
        AplicaAccion66Especial(bicho, &punto, escena, clase, OPCION_VALIDA_ANTES, 1.0f);
    } else {
        AplicaAccion49SobrePuntoF(bicho, &punto, escena, clase, OPCION_VALIDA_ANTES, 1.0f);
    }
    TrasDisparo();
}

void AUApuntarPorTransfer::TrasDisparo()
{
    GastaBalaRifleFranco(bicho);
    compor->PonAnimacion(ANIM_DISPARAR_FUSIL);
    compor->PonAnimacionAvance(ANIM_DISPARAR_FUSIL);
    framesDisparo = compor->GetNumFramesAnimacion(ANIM_DISPARAR_FUSIL);
    estado = APUNTAR_DISPARANDO;
}

// ---- The tick and the end -----------------------------------------------------------------------

void AUApuntarPorTransfer::Paso()
{
    Limpia();
    if (bicho == nullptr || compor == nullptr) return;
    switch (estado) {
    case APUNTAR_DESENFUNDANDO:
        if (compor->GetEstadoAnimacion() != REPRODUCTOR_EN_CURSO) estado = APUNTAR_LISTO;
        break;
    case APUNTAR_ENFUNDANDO:
        if (compor->GetEstadoAnimacion() != REPRODUCTOR_EN_CURSO) Finaliza(FIN_PROPIO);
        break;
    case APUNTAR_DISPARANDO:
        if (framesDisparo-- > 0) break;
        estado = apuntaEnVentana ? APUNTAR_EN_VENTANA : APUNTAR_LISTO;
        if (enfundarAlAcabar) Enfunda();
        break;
    default: break;
    }
}

void AUApuntarPorTransfer::Finaliza(int32_t motivo)
{
    if (estado < APUNTAR_LISTO || estado > APUNTAR_DISPARANDO) return;
    const bool conRifle = estado == APUNTAR_LISTO || estado == APUNTAR_EN_VENTANA || estado == APUNTAR_DISPARANDO;
    if (conRifle && motivo != FIN_MUERTE) {
        // The rifle goes back first; the replacing order waits for the holster to end.
        enfundarAlAcabar = 1;
        if (compor != nullptr) Enfunda();
        return;
    }
    if (compor != nullptr) {
        compor->DetieneMovimiento();
        compor->SetEnAccion(false);
        if (motivo != FIN_MUERTE) compor->ParaAnimacion();
        compor->flags &= ~FL_APUNTANDO_POR_VENTANA;
    }
    if (bicho != nullptr) {
        SeleccionaObjetoDeTipo(bicho, OBJ_RIFLE_FRANCO, false);
        bicho->SetMotorEvitaBichos(1);
    }
    // An inset view still held would outlive the action that opened it.
    QuitaVista();
    ventana = reservadoBicho = nullptr;
    enfundarAlAcabar = 0;
    estado = APUNTAR_QUIETO;
}

// ---- The status record and the save -------------------------------------------------------------

int32_t AUApuntarPorTransfer::EntregaResultado(ParametrosPersonaje* parametros)
{
    const int32_t r = AccionUsuario::EntregaResultado(parametros);
    if (parametros == nullptr || bicho == nullptr) return r;
    if (bicho->TieneObjetoDeTipo(OBJ_RIFLE_FRANCO)) {
        parametros->accionesPosibles3 |= POSIBLE_APUNTAR;
        parametros->accionesPosibles5 |= HABILIDAD_APUNTAR;
    }
    switch (estado) {
    case APUNTAR_EN_VENTANA:
        parametros->banderasEstado |= ESTADO_MIRA_EN_VENTANA | ESTADO_DESENFUNDANDO | ESTADO_APUNTANDO;
        break;
    case APUNTAR_DESENFUNDANDO:
    case 3: parametros->banderasEstado |= ESTADO_DESENFUNDANDO | ESTADO_APUNTANDO; break;
    case APUNTAR_LISTO:
    case APUNTAR_DISPARANDO:
        parametros->banderasEstado |= ESTADO_APUNTANDO;
        if (apuntaEnVentana) parametros->banderasEstado |= ESTADO_MIRA_EN_VENTANA;
        break;
    default: break;
    }
    parametros->ventanaApuntada = ventana;
    return r;
}

int32_t AUApuntarPorTransfer::Serializa(int32_t direccion, FlujoGrabaCarga* flujo)
{
    if (direccion == CARGA) ReiniciaCampos();
    if (AccionUsuario::Serializa(direccion, flujo) != 0) return 1;
    if (!IsConfigurada()) return 0;
    if (GrabaCargaBicho(direccion, &reservadoBicho, flujo) != 0 || GrabaCargaBicho(direccion, &ventana, flujo) != 0) {
        LimpiaEnlaces();
        configurada = 0;
        return 1;
    }
    const bool valores =
        GrabaCargaValor(direccion, &estado, flujo) == 0 && GrabaCargaValor(direccion, &cuentaReservada, flujo) == 0 &&
        GrabaCargaValor(direccion, &framesEnfundar, flujo) == 0 &&
        GrabaCargaValor(direccion, &framesDisparo, flujo) == 0 && GrabaCargaValor(direccion, &idVista, flujo) == 0 &&
        GrabaCargaValor(direccion, &apuntaEnVentana, flujo) == 0 &&
        GrabaCargaValor(direccion, &enfundarAlAcabar, flujo) == 0;
    if (!valores || estado < APUNTAR_QUIETO || estado > APUNTAR_DISPARANDO) {
        ReiniciaCampos();
        LimpiaEnlaces();
        configurada = 0;
        return 1;
    }
    return 0;
}
