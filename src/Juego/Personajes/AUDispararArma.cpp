#include "Juego/Personajes/AUDispararArma.h"

#include "Juego/Animadores/NombresAnimacion.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/ConsultasBicho.h"
#include "Juego/Bichos/Dummy.h"
#include "Juego/Bichos/Objetos/ReglasObjetos.h"
#include "Juego/Bichos/ParametrosPersonaje.h"
#include "Juego/Comun/GrabaCargaReferencias.h"
#include "Juego/Navegacion/EstadosFisicos.h"
#include "Juego/Navegacion/EstadosMovimiento.h"
#include "Juego/Ordenes/Orden.h"
#include "Juego/Personajes/ComporUsuario.h"
#include "Juego/Personajes/ManejadorArma.h"
#include "data/GrabaCarga.h"

namespace {

// The character faces a point within 5 degrees of its heading.
constexpr uint32_t ANGULO_ENCARADO = uint32_t(5.0 * 4294967296.0 / 360.0);

}  // namespace

void AUDispararArma::LimpiaObjetivos()
{
    objetivoBicho = nullptr;
    objetivoDummy = nullptr;
    objetivoPosicion = PosMundo{};
}

void AUDispararArma::LimpiaCampos()
{
    estado = ARMA_QUIETA;
    enfundadoPendiente = 0;
    ticksEnfundar = 0;
    LimpiaObjetivos();
}

void AUDispararArma::Aborta()
{
    if (IsConfigurada()) LimpiaCampos();
    AccionUsuario::Aborta();
}

int32_t AUDispararArma::Configura(const NodoDatos* nodo)
{
    LimpiaCampos();
    return AccionUsuario::Configura(nodo);
}

bool AUDispararArma::IsPistolaUsable() const
{
    if (bicho == nullptr || bicho->GetPortador() != nullptr) return false;
    const int32_t fisico = bicho->GetEstadoFisico();
    return (fisico == FST_ANDANDO || fisico == FST_AGACHADO) && bicho->TieneObjetoDeTipo(OBJ_PISTOLA);
}

bool AUDispararArma::TieneObjetivo(int32_t tipo) const
{
    switch (tipo) {
    case OBJETIVO_BICHO: return objetivoBicho != nullptr;
    case OBJETIVO_DUMMY: return objetivoDummy != nullptr;
    default: return objetivoPosicion.poligono != nullptr;
    }
}

Vector3D AUDispararArma::PuntoObjetivo(int32_t tipo) const
{
    switch (tipo) {
    case OBJETIVO_BICHO: return objetivoBicho->GetPosicion();
    case OBJETIVO_DUMMY: {
        Vector3D donde{};
        PoligonoMapa* suelo = nullptr;
        objetivoDummy->GetPosicion(donde, suelo);
        return donde;
    }
    default: return {objetivoPosicion.x, objetivoPosicion.y, objetivoPosicion.z};
    }
}

bool AUDispararArma::MiraAlObjetivo(int32_t tipo) const
{
    // A character in a passage (a window, a ladder...) fires from where it is.
    for (int32_t hueco = PASO_VENTANA; hueco <= PASO_OTRO; ++hueco)
        if (bicho->GetObjetoPaso(hueco) != nullptr) return true;
    return PuntoEnAnguloDeBicho(bicho, PuntoObjetivo(tipo), ANGULO_ENCARADO);
}

int32_t AUDispararArma::Lanza(int32_t tipo)
{
    ManejadorArma* manejador = compor->GetManejadorArma();
    if (manejador == nullptr) return 1;
    switch (tipo) {
    case OBJETIVO_BICHO: return manejador->DisparaABicho(objetivoBicho);
    case OBJETIVO_DUMMY: return manejador->DisparaADummy(objetivoDummy);
    default: {
        const PosMundo& p = objetivoPosicion;
        // The handler does not use the polygon; it only travels with the point.
        return manejador->DisparaAPosicion(p.x, p.y, p.z, 0);
    }
    }
}

void AUDispararArma::Dispara(int32_t tipo)
{
    ManejadorArma* manejador = compor->GetManejadorArma();
    if (manejador == nullptr || !IsPistolaUsable() || !TieneObjetivo(tipo)) {
        RechazaOrden(bicho, VOZ_RECHAZO);
        return;
    }
    manejador->SeleccionaArma(CODIGO_ARMA_PISTOLA);
    if (!manejador->IsDesenfundada() && estado != ARMA_DESENFUNDANDO) {
        SeleccionaObjetoDeTipo(bicho, OBJ_PISTOLA, true);
        estado = ARMA_GIRANDO_BICHO + tipo;
        if (!MiraAlObjetivo(tipo)) compor->EncararPunto(PuntoObjetivo(tipo));
        if (manejador->Desenfunda() != 0) Finaliza(FIN_PROPIO);
        return;
    }
    if (!MiraAlObjetivo(tipo)) {
        compor->EncararPunto(PuntoObjetivo(tipo));
        estado = ARMA_GIRANDO_BICHO + tipo;
        return;
    }
    if (Lanza(tipo) == 0) {
        estado = ARMA_DISPARANDO_BICHO + tipo;
        compor->SetEnAccion(true);
    } else {
        estado = ARMA_LISTA;
        RechazaOrden(bicho, VOZ_RECHAZO);
    }
}

void AUDispararArma::Enfunda()
{
    compor->SetEnAccion(false);
    ManejadorArma* manejador = compor->GetManejadorArma();
    if (manejador == nullptr || !IsPistolaUsable()) return;
    manejador->PideEnfundar();
    enfundadoPendiente = 0;
    ticksEnfundar = 0;
    estado = ARMA_ESPERA_ENFUNDAR;
}

bool AUDispararArma::ProcesaOrden(const Orden* orden)
{
    if (orden == nullptr || bicho == nullptr || compor == nullptr) return false;
    ManejadorArma* manejador = compor->GetManejadorArma();
    switch (orden->tipo) {
    case V_DESENFUNDA_PISTOLA:
        if (!bicho->TieneObjetoDeTipo(OBJ_PISTOLA)) return true;
        if (manejador != nullptr) {
            manejador->SeleccionaArma(CODIGO_ARMA_PISTOLA);
            manejador->SeleccionaArma(CODIGO_ARMA_PISTOLA);
        }
        if (manejador == nullptr || manejador->Desenfunda() != 0) {
            RechazaOrden(bicho, VOZ_RECHAZO);
            Finaliza(FIN_PROPIO);
            return true;
        }
        SeleccionaObjetoDeTipo(bicho, OBJ_PISTOLA, true);
        estado = ARMA_DESENFUNDANDO;
        AceptaOrden(bicho, VOZ_EMPEZAR);
        compor->SetEnAccion(true);
        return true;
    case V_DISPARA_PISTOLA_A_BICHO:
    case V_DISPARA_A_BICHO_RAW: {
        const ParametrosBicho* p = orden->Get<ParametrosBicho>();
        Bicho* objetivo = p != nullptr ? p->bicho : nullptr;
        if (objetivo == nullptr || manejador == nullptr || !IsPistolaUsable()) {
            RechazaOrden(bicho, VOZ_RECHAZO);
            return true;
        }
        LimpiaObjetivos();
        objetivoBicho = objetivo;
        Dispara(OBJETIVO_BICHO);
        return true;
    }
    case V_DISPARA_PISTOLA_A_POSICION:
    case V_DISPARA_A_POSICION_RAW: {
        const ParametrosPunto* p = orden->Get<ParametrosPunto>();
        if (p == nullptr || p->pos.poligono == nullptr || manejador == nullptr || !IsPistolaUsable()) {
            RechazaOrden(bicho, VOZ_RECHAZO);
            return true;
        }
        LimpiaObjetivos();
        objetivoPosicion = p->pos;
        Dispara(OBJETIVO_POSICION);
        return true;
    }
    case V_DISPARA_PISTOLA_A_DUMMY: {
        const ParametrosDummy* p = orden->Get<ParametrosDummy>();
        if (p == nullptr || p->dummy == nullptr || manejador == nullptr || !IsPistolaUsable()) {
            RechazaOrden(bicho, VOZ_RECHAZO);
            return true;
        }
        LimpiaObjetivos();
        objetivoDummy = p->dummy;
        Dispara(OBJETIVO_DUMMY);
        return true;
    }
    case V_APUNTA_A_DIRECCION: {
        const ParametrosPunto* p = orden->Get<ParametrosPunto>();
        if (IsPistolaUsable() && p != nullptr && p->pos.poligono != nullptr &&
            (estado == ARMA_DESENFUNDANDO || estado == ARMA_LISTA || estado == ARMA_APUNTANDO)) {
            compor->EncararPunto({p->pos.x, p->pos.y, p->pos.z});
            estado = ARMA_APUNTANDO;
        }
        return true;
    }
    case V_ENFUNDA_ARMA:
        if (!IsPistolaUsable() || estado == ARMA_ENFUNDANDO) return true;
        if (estado == ARMA_DESENFUNDANDO)
            enfundadoPendiente = 1;
        else
            Enfunda();
        return true;
    default: return false;
    }
}

void AUDispararArma::Paso()
{
    Limpia();
    if (bicho == nullptr || compor == nullptr) return;
    ManejadorArma* manejador = compor->GetManejadorArma();
    const int32_t fase = manejador != nullptr ? manejador->GetFase() : FASE_ARMA_TERMINADA;
    switch (estado) {
    case ARMA_DESENFUNDANDO:
        if (fase != FASE_ARMA_TERMINADA) return;
        if (enfundadoPendiente != 0)
            Enfunda();
        else if (objetivoBicho != nullptr)
            Dispara(OBJETIVO_BICHO);
        else if (objetivoDummy != nullptr)
            Dispara(OBJETIVO_DUMMY);
        else if (objetivoPosicion.poligono != nullptr)
            Dispara(OBJETIVO_POSICION);
        else
            estado = ARMA_LISTA;
        return;
    case ARMA_GIRANDO_BICHO:
    case ARMA_GIRANDO_DUMMY:
    case ARMA_GIRANDO_POSICION: {
        const int32_t tipo = estado - ARMA_GIRANDO_BICHO;
        if (!TieneObjetivo(tipo) || !MiraAlObjetivo(tipo) || !IsPistolaUsable()) return;
        estado = ARMA_DISPARANDO_BICHO + tipo;
        compor->SetEnAccion(true);
        Lanza(tipo);
        LimpiaObjetivos();
        return;
    }
    case ARMA_DISPARANDO_BICHO:
    case ARMA_DISPARANDO_DUMMY:
    case ARMA_DISPARANDO_POSICION:
        if (fase == FASE_ARMA_EN_CURSO) return;
        LimpiaObjetivos();
        estado = ARMA_LISTA;
        if (enfundadoPendiente != 0) Enfunda();
        return;
    case ARMA_APUNTANDO:
        if (compor->GetEstadoMovimiento() != GM_EN_CURSO) estado = ARMA_LISTA;
        return;
    case ARMA_ESPERA_ENFUNDAR:
        if (++ticksEnfundar >= TICKS_ESPERA_ENFUNDAR) estado = ARMA_ENFUNDANDO;
        return;
    case ARMA_ENFUNDANDO:
        if (fase == FASE_ARMA_EN_CURSO) return;
        NotificaMundo(bicho, VOZ_HECHO);
        Finaliza(FIN_PROPIO);
        return;
    default: return;
    }
}

void AUDispararArma::Finaliza(int32_t motivo)
{
    if (bicho == nullptr || compor == nullptr) {
        LimpiaCampos();
        return;
    }
    ManejadorArma* manejador = compor->GetManejadorArma();
    if (compor->ultimaAccion == ID_ACCION_APOSTARSE) {
        // The posting action takes the weapon as it is: no holster.
        if (estado == ARMA_ENFUNDANDO) {
            compor->ParaAnimacion();
            if (manejador != nullptr) manejador->QuitaArma();
        }
        estado = ARMA_QUIETA;
        return;
    }
    if (estado == ARMA_ENFUNDANDO) {
        SeleccionaObjetoDeTipo(bicho, OBJ_PISTOLA, false);
        if (manejador != nullptr) manejador->QuitaArma();
        if (motivo != FIN_MUERTE) {
            compor->ParaAnimacion();
            if (bicho->GetVentanaEnUso() != nullptr) {
                const int32_t mirar = GetIndiceAnimacion("MIRAR_POR_VENTANA");
                compor->PonAnimacionAvance(mirar);
                compor->PonAnimacion(mirar);
            }
        }
        compor->SetEnAccion(false);
        estado = ARMA_QUIETA;
        enfundadoPendiente = 0;
        if (manejador != nullptr) manejador->QuitaArma();
        return;
    }
    if (estado == ARMA_ESPERA_ENFUNDAR || estado == ARMA_QUIETA) return;
    Enfunda();
    // A pistol that can no longer be holstered (dropped, or the character carried off) ends the
    // action at once, rather than leaving it current for ever.
    if (estado != ARMA_ESPERA_ENFUNDAR) {
        compor->SetEnAccion(false);
        LimpiaCampos();
    }
}

int32_t AUDispararArma::EntregaResultado(ParametrosPersonaje* parametros)
{
    const int32_t entregado = AccionUsuario::EntregaResultado(parametros);
    if (parametros == nullptr || bicho == nullptr) return entregado;
    if (bicho->TieneObjetoDeTipo(OBJ_PISTOLA)) parametros->accionesPosibles1 |= BIT_PISTOLA;
    if (estado != ARMA_QUIETA) parametros->banderasEstado |= BANDERA_ACTIVA;
    if (estado == ARMA_DESENFUNDANDO) parametros->banderasEstado |= BANDERA_DESENFUNDANDO;
    if (estado == ARMA_ENFUNDANDO) parametros->banderasEstado |= BANDERA_ENFUNDANDO;
    return entregado;
}

int32_t AUDispararArma::Serializa(int32_t direccion, FlujoGrabaCarga* flujo)
{
    if (direccion == CARGA) LimpiaCampos();
    if (AccionUsuario::Serializa(direccion, flujo) != 0) return 1;
    if (!IsConfigurada()) return 0;
    Vector3D punto{objetivoPosicion.x, objetivoPosicion.y, objetivoPosicion.z};
    PoligonoMapa* suelo = objetivoPosicion.poligono;
    const bool fallo = GrabaCargaValor(direccion, &estado, flujo) != 0 ||
                       GrabaCargaValor(direccion, &enfundadoPendiente, flujo) != 0 ||
                       GrabaCargaValor(direccion, &ticksEnfundar, flujo) != 0 ||
                       GrabaCargaBicho(direccion, &objetivoBicho, flujo) != 0 ||
                       GrabaCargaPunteroDummy(direccion, &objetivoDummy, flujo) != 0 ||
                       GrabaCargaPosMundo(direccion, &punto, &suelo, flujo) != 0;
    if (fallo || estado < ARMA_QUIETA || estado > ARMA_ENFUNDANDO) {
        LimpiaCampos();
        Aborta();
        return 1;
    }
    objetivoPosicion = {punto.x, punto.y, punto.z, suelo};
    return 0;
}
