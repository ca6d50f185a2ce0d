#include "Juego/Personajes/AUArmaMano.h"

#include "Juego/Animadores/IndicesAnimacion.h"
#include "Juego/Armas/ObjetoEfecto.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/ConsultasBicho.h"
#include "Juego/Bichos/Dummy.h"
#include "Juego/Bichos/Objetos/ObjetosPortados.h"
#include "Juego/Bichos/Objetos/ReglasObjetos.h"
#include "Juego/Bichos/ParametrosPersonaje.h"
#include "Juego/Comun/GrabaCargaReferencias.h"
#include "Juego/Geometria/FlagsPoligono.h"
#include "Juego/Geometria/PoligonoMapa.h"
#include "Juego/Mundo/Mundo.h"
#include "Juego/Navegacion/EstadosFisicos.h"
#include "Juego/Navegacion/EstadosMovimiento.h"
#include "Juego/Ordenes/Orden.h"
#include "Juego/Personajes/ComporUsuario.h"
#include "Juego/Personajes/ManejadorArma.h"
#include "data/GrabaCarga.h"

// clang-format off
//                                                     id  item            weapon            draw holst bicho pos  dummy raw    dive   rounds select voiceR voiceC done   post   harpoon cap
const DatosArmaMano ARMA_MANO_METRALLETA  = {70, OBJ_METRALLETA, CODIGO_ARMA_METRALLETA, 237, 238, 239, 240, 241, true,  false, false, true,  true,  true,  false, false, false,  41};
const DatosArmaMano ARMA_MANO_RIFLE_CORTO = {73, OBJ_RIFLE,      CODIGO_ARMA_RIFLE_CORTO, 247, 248, 249, 250, 251, true,  false, false, true,  true,  true,  false, false, false,  42};
const DatosArmaMano ARMA_MANO_BAZOOKA     = {43, OBJ_BAZOOKA,    CODIGO_ARMA_BAZOOKA,    169, 170, 166, 168, 167, true,  false, true,  false, false, true,  true,  true,  false,  24};
const DatosArmaMano ARMA_MANO_ARPON       = {66, OBJ_ARPON,      CODIGO_ARMA_ARPON,      229, 233, 230, 231, 232, true,  true,  false, true,  true,  false, false, false, true,   37};
const DatosArmaMano ARMA_MANO_TIRACHINAS  = {81, OBJ_TIRACHINAS, CODIGO_ARMA_TIRACHINAS, 277, 278, 279, 280, 281, false, false, false, false, false, true,  true,  true,  false,  -1};
// clang-format on

AUArmaMano::~AUArmaMano() { ReiniciaCampos(); }

void AUArmaMano::LimpiaObjetivos()
{
    objetivo = nullptr;
    dummy = nullptr;
    posicion = PosMundo{};
}

void AUArmaMano::ReiniciaCampos()
{
    estado = ARMA_INACTIVA;
    enfundarPendiente = 0;
    cuenta = 0;
    LimpiaObjetivos();
}

void AUArmaMano::Aborta()
{
    if (IsConfigurada()) ReiniciaCampos();
    AccionUsuario::Aborta();
}

int32_t AUArmaMano::Configura(const NodoDatos* nodo)
{
    ReiniciaCampos();
    AccionUsuario::Configura(nodo);
    return IsConfigurada() ? 0 : 1;
}

// ---- Rules -----------------------------------------------------------------------------------------

bool AUArmaMano::IsArmaEnCondiciones(bool paraDisparar) const
{
    if (bicho == nullptr || compor == nullptr || compor->GetManejadorArma() == nullptr) return false;
    if (bicho->GetVehiculo() != nullptr) return false;
    const int32_t fisico = bicho->GetEstadoFisico();
    if (fisico != FST_ANDANDO && fisico != FST_AGACHADO && !(datos.buceando && fisico == FST_BUCEANDO)) return false;
    ObjetosPortados* portados = bicho->GetObjetosPortados();
    if (portados == nullptr || !portados->TieneTipo(datos.tipoObjeto)) return false;
    return !paraDisparar || !datos.necesitaCohetes || compor->GetParametros().municionBazooka > 0;
}

// The terrain kind of the character's floor: at the surface of the water, or under it.
bool AUArmaMano::IsEnAgua() const
{
    const PoligonoMapa* p = bicho != nullptr ? bicho->GetPoligono() : nullptr;
    return p != nullptr && p->tipoTerreno == TERRENO_AGUA;
}

bool AUArmaMano::IsBajoAgua() const
{
    const PoligonoMapa* p = bicho != nullptr ? bicho->GetPoligono() : nullptr;
    return p != nullptr && p->tipoTerreno == TERRENO_SUBMARINO;
}

AUArmaMano::TipoObjetivo AUArmaMano::Objetivo() const
{
    if (objetivo != nullptr) return OBJETIVO_BICHO;
    if (dummy != nullptr) return OBJETIVO_DUMMY;
    return posicion.poligono != nullptr ? OBJETIVO_POSICION : OBJETIVO_NINGUNO;
}

bool AUArmaMano::PuntoObjetivo(Vector3D& punto) const
{
    switch (Objetivo()) {
    case OBJETIVO_BICHO: punto = objetivo->GetPosicion(); return true;
    case OBJETIVO_DUMMY: {
        PoligonoMapa* poligono = nullptr;
        return dummy->GetPosicion(punto, poligono);
    }
    case OBJETIVO_POSICION: punto = Vector3D{posicion.x, posicion.y, posicion.z}; return true;
    default: return false;
    }
}

// At a window or a door the character fires the way the passage faces, without turning.
bool AUArmaMano::IsApuntado() const
{
    if (bicho->GetObjetoEnUso() != nullptr) return true;
    Vector3D punto;
    return PuntoObjetivo(punto) && PuntoEnAnguloDeBicho(bicho, punto, LIMITE_PUNTERIA);
}

void AUArmaMano::Gira()
{
    Vector3D punto;
    if (bicho->GetObjetoEnUso() == nullptr && PuntoObjetivo(punto)) compor->EncararPunto(punto);
}

void AUArmaMano::Rechaza()
{
    if (datos.arpon && IsEnAgua()) return;
    RechazaOrden(bicho, VOZ_RECHAZO);
}

// ---- The handler -----------------------------------------------------------------------------------

int32_t AUArmaMano::DisparoManejador()
{
    ManejadorArma* arma = compor->GetManejadorArma();
    if (arma == nullptr) return 1;
    int32_t r = 1;
    switch (Objetivo()) {
    case OBJETIVO_BICHO: r = arma->DisparaABicho(objetivo); break;
    case OBJETIVO_DUMMY: r = arma->DisparaADummy(dummy); break;
    case OBJETIVO_POSICION:
        r = arma->DisparaAPosicion(posicion.x, posicion.y, posicion.z, posicion.poligono != nullptr ? 1 : 0);
        break;
    default: return 1;
    }
    if (r == 0 && datos.arpon) EfectoArpon();
    return r;
}

// Under water the harpoon's rope is drawn from the shooter to the point the harpoon flies to.
void AUArmaMano::EfectoArpon()
{
    Vector3D punto;
    if (!IsBajoAgua() || !PuntoObjetivo(punto)) return;
    ObjetoEfecto* efecto = CreaObjetoEfecto("ARPON");
    if (efecto == nullptr) return;
    if (efecto->IniciaArpon(bicho, punto) != 0 || g_Mundo == nullptr) {
        delete efecto;
        return;
    }
    g_Mundo->AnadeObjetoEfecto(efecto);
}

void AUArmaMano::EmpiezaEnfundar()
{
    compor->SetEnAccion(false);
    if (!IsArmaEnCondiciones(false)) return;
    compor->GetManejadorArma()->PideEnfundar();
    enfundarPendiente = 0;
    cuenta = 0;
    estado = ARMA_ENFUNDANDO;
}

void AUArmaMano::Desenfunda()
{
    ManejadorArma* arma = compor->GetManejadorArma();
    if (arma == nullptr || bicho->GetObjetosPortados() == nullptr ||
        !bicho->GetObjetosPortados()->TieneTipo(datos.tipoObjeto))
        return;
    arma->Desenfunda();
    SeleccionaObjetoDeTipo(bicho, datos.tipoObjeto, true);
    estado = ARMA_DESENFUNDANDO;
    if (!(datos.arpon && IsEnAgua())) AceptaOrden(bicho, VOZ_EMPEZAR);
    compor->SetEnAccion(true);
    // The harpoon gun is drawn level, whatever tilt swimming gave the model.
    if (datos.arpon) bicho->SetGiroModelo(0);
}

void AUArmaMano::Dispara()
{
    if (!IsArmaEnCondiciones(true)) {
        if (datos.vozSinCondiciones) RechazaOrden(bicho, VOZ_RECHAZO);
        return;
    }
    ManejadorArma* arma = compor->GetManejadorArma();
    const int32_t tipo = Objetivo();
    if (tipo == OBJETIVO_NINGUNO) return;
    if (!arma->IsDesenfundada() && estado != ARMA_DESENFUNDANDO) {
        if (datos.seleccionaAlDisparar) SeleccionaObjetoDeTipo(bicho, datos.tipoObjeto, true);
        estado = ARMA_GIRANDO_BICHO + tipo;
        if (!IsApuntado()) Gira();
        arma->Desenfunda();
        return;
    }
    if (!IsApuntado()) {
        Gira();
        estado = ARMA_GIRANDO_BICHO + tipo;
        return;
    }
    if (DisparoManejador() == 0) {
        estado = ARMA_DISPARANDO_BICHO + tipo;
        compor->SetEnAccion(true);
    } else {
        estado = ARMA_LISTA;
        if (datos.vozAlRechazar) Rechaza();
    }
}

// ---- Orders ----------------------------------------------------------------------------------------

void AUArmaMano::Comienza(const Orden* orden)
{
    if (compor != nullptr && compor->GetManejadorArma() != nullptr)
        compor->GetManejadorArma()->SeleccionaArma(datos.armaManejador);
    estado = ARMA_INACTIVA;
    LimpiaObjetivos();
    ProcesaOrden(orden);
}

bool AUArmaMano::ProcesaOrden(const Orden* orden)
{
    if (orden == nullptr) return false;
    const int32_t t = orden->tipo;
    const bool bichoRaw = datos.tomaDisparosSinTipo && t == V_DISPARA_A_BICHO_RAW;
    const bool posicionRaw = datos.tomaDisparosSinTipo && t == V_DISPARA_A_POSICION_RAW;
    if (t != V_APUNTA_A_DIRECCION && t != datos.ordenDesenfundar && t != datos.ordenEnfundar && t != datos.ordenBicho &&
        t != datos.ordenPosicion && t != datos.ordenDummy && !bichoRaw && !posicionRaw)
        return false;
    if (bicho == nullptr || compor == nullptr) return true;

    if (t == datos.ordenBicho || bichoRaw) {
        const ParametrosBicho* p = orden->Get<ParametrosBicho>();
        if (p == nullptr || p->bicho == nullptr) return true;
        if (IsArmaEnCondiciones(true)) {
            LimpiaObjetivos();
            objetivo = p->bicho;
        }
        Dispara();
    } else if (t == datos.ordenPosicion || posicionRaw) {
        const ParametrosPunto* p = orden->Get<ParametrosPunto>();
        if (p == nullptr || p->pos.poligono == nullptr) return true;
        if (IsArmaEnCondiciones(true)) {
            LimpiaObjetivos();
            posicion = p->pos;
        }
        Dispara();
    } else if (t == datos.ordenDummy) {
        const ParametrosDummy* p = orden->Get<ParametrosDummy>();
        if (p == nullptr || p->dummy == nullptr) return true;
        if (IsArmaEnCondiciones(true)) {
            LimpiaObjetivos();
            dummy = p->dummy;
        }
        Dispara();
    } else if (t == datos.ordenDesenfundar) {
        Desenfunda();
    } else if (t == datos.ordenEnfundar) {
        if (!IsArmaEnCondiciones(false) || estado == ARMA_ENFUNDADA) return true;
        // A draw or a shot in progress is finished first; the holster follows it.
        if (estado == ARMA_DESENFUNDANDO || (estado >= ARMA_DISPARANDO_BICHO && estado <= ARMA_DISPARANDO_POSICION)) {
            enfundarPendiente = 1;
            return true;
        }
        EmpiezaEnfundar();
        if (datos.avisaAlEnfundar && estado == ARMA_ENFUNDANDO) NotificaMundo(bicho, VOZ_HECHO);
    } else if (t == V_APUNTA_A_DIRECCION) {
        const ParametrosPunto* p = orden->Get<ParametrosPunto>();
        if (p == nullptr || p->pos.poligono == nullptr || !IsArmaEnCondiciones(false)) return true;
        if (estado == ARMA_DESENFUNDANDO || estado == ARMA_LISTA || estado == ARMA_GIRANDO_DIRECCION) {
            compor->EncararPunto(Vector3D{p->pos.x, p->pos.y, p->pos.z});
            estado = ARMA_GIRANDO_DIRECCION;
        }
    }
    return true;
}

// ---- The tick --------------------------------------------------------------------------------------

void AUArmaMano::Paso()
{
    AccionUsuario::Paso();
    if (estado == ARMA_INACTIVA || bicho == nullptr || compor == nullptr) return;
    ManejadorArma* arma = compor->GetManejadorArma();
    // Without the weapon, or out of the postures that hold it, the action ends as a finished
    // holster does instead of waiting for an order that can no longer come.
    if (estado < ARMA_ENFUNDANDO && !IsArmaEnCondiciones(false)) estado = ARMA_ENFUNDADA;
    switch (estado) {
    case ARMA_DESENFUNDANDO:
        if (arma->GetFase() != FASE_ARMA_TERMINADA) break;
        if (enfundarPendiente != 0) {
            EmpiezaEnfundar();
        } else if (Objetivo() != OBJETIVO_NINGUNO) {
            Dispara();
        } else {
            estado = ARMA_LISTA;
        }
        break;
    case ARMA_GIRANDO_BICHO:
    case ARMA_GIRANDO_DUMMY:
    case ARMA_GIRANDO_POSICION:
        if (!IsApuntado() || !IsArmaEnCondiciones(true)) break;
        if (datos.arpon) {
            estado = DisparoManejador() == 0 ? estado + 3 : ARMA_LISTA;
            if (estado == ARMA_LISTA) break;
        } else {
            estado += 3;
            DisparoManejador();
        }
        compor->SetEnAccion(true);
        LimpiaObjetivos();
        break;
    case ARMA_DISPARANDO_BICHO:
    case ARMA_DISPARANDO_DUMMY:
    case ARMA_DISPARANDO_POSICION:
        if (arma->GetFase() == FASE_ARMA_EN_CURSO) break;
        LimpiaObjetivos();
        estado = ARMA_LISTA;
        if (enfundarPendiente != 0) EmpiezaEnfundar();
        break;
    case ARMA_GIRANDO_DIRECCION:
        if (compor->GetEstadoMovimiento() != GM_EN_CURSO) estado = ARMA_LISTA;
        break;
    case ARMA_ENFUNDANDO:
        if (cuenta == TICKS_ENFUNDANDO)
            estado = ARMA_ENFUNDADA;
        else
            ++cuenta;
        break;
    case ARMA_ENFUNDADA:
        if (arma != nullptr && arma->GetFase() == FASE_ARMA_EN_CURSO) break;
        if (!(datos.arpon && IsEnAgua())) NotificaMundo(bicho, VOZ_HECHO);
        Finaliza(FIN_PROPIO);
        break;
    default: break;
    }
}

// ---- The end ---------------------------------------------------------------------------------------

void AUArmaMano::TerminaEnfundada(int32_t motivo)
{
    ManejadorArma* arma = compor->GetManejadorArma();
    SeleccionaObjetoDeTipo(bicho, datos.tipoObjeto, false);
    if (arma != nullptr) arma->QuitaArma();
    if (motivo != FIN_MUERTE) {
        compor->ParaAnimacion();
        if (bicho->GetVentanaEnUso() != nullptr) {
            compor->PonAnimacion(ANIM_MIRAR_POR_VENTANA);
            if (bicho->GetDummy() != nullptr) bicho->GetDummy()->PonAnimacion(ANIM_MIRAR_POR_VENTANA);
        }
    }
    compor->SetEnAccion(false);
    estado = ARMA_INACTIVA;
    enfundarPendiente = 0;
    if (arma != nullptr) arma->QuitaArma();
}

void AUArmaMano::Finaliza(int32_t motivo)
{
    if (estado == ARMA_INACTIVA || bicho == nullptr || compor == nullptr) {
        estado = ARMA_INACTIVA;
        return;
    }
    if (compor->ultimaAccion == ID_ACCION_APOSTARSE) {
        // The watch post takes the weapon over as it is.
        if (!datos.apostarSoloTermina && estado == ARMA_ENFUNDADA) {
            compor->ParaAnimacion();
            if (compor->GetManejadorArma() != nullptr) compor->GetManejadorArma()->QuitaArma();
        }
        estado = ARMA_INACTIVA;
        return;
    }
    if (estado == ARMA_ENFUNDANDO) return;
    // A weapon that can no longer be holstered (handed over, a vehicle, another posture) ends the
    // action as a finished holster does.
    if (estado != ARMA_ENFUNDADA && !IsArmaEnCondiciones(false)) estado = ARMA_ENFUNDADA;
    if (estado == ARMA_ENFUNDADA) {
        TerminaEnfundada(motivo);
        return;
    }
    EmpiezaEnfundar();
}

int32_t AUArmaMano::EntregaResultado(ParametrosPersonaje* parametros)
{
    const int32_t r = AccionUsuario::EntregaResultado(parametros);
    if (parametros == nullptr) return r;
    if (datos.capacidad >= 0 && bicho != nullptr && bicho->TieneObjetoDeTipo(datos.tipoObjeto))
        parametros->PonCapacidad(datos.capacidad);
    if (estado != ARMA_INACTIVA) parametros->banderasEstado |= BANDERA_ACTIVA;
    if (estado == ARMA_DESENFUNDANDO) parametros->banderasEstado |= BANDERA_DESENFUNDANDO;
    if (estado == ARMA_ENFUNDADA) parametros->banderasEstado |= BANDERA_ENFUNDADA;
    return r;
}

// ---- Saving ----------------------------------------------------------------------------------------

int32_t AUArmaMano::Serializa(int32_t direccion, FlujoGrabaCarga* flujo)
{
    if (direccion == CARGA) {
        estado = ARMA_INACTIVA;
        enfundarPendiente = 0;
        LimpiaObjetivos();
    }
    if (AccionUsuario::Serializa(direccion, flujo) != 0) return 1;
    if (!IsConfigurada()) return 0;
    Vector3D punto{posicion.x, posicion.y, posicion.z};
    PoligonoMapa* poligono = posicion.poligono;
    bool ok = GrabaCargaValor(direccion, &estado, flujo) == 0 &&
              GrabaCargaValor(direccion, &enfundarPendiente, flujo) == 0 &&
              GrabaCargaValor(direccion, &cuenta, flujo) == 0 && GrabaCargaBicho(direccion, &objetivo, flujo) == 0 &&
              GrabaCargaPunteroDummy(direccion, &dummy, flujo) == 0 &&
              GrabaCargaPosMundo(direccion, &punto, &poligono, flujo) == 0;
    if (direccion == GRABA) return ok ? 0 : 1;
    ok = ok && estado >= ARMA_INACTIVA && estado <= ARMA_ENFUNDADA && enfundarPendiente <= 1 && cuenta >= 0 &&
         cuenta <= TICKS_ENFUNDANDO;
    if (!ok) {
        // A load that fails leaves nothing half read.
        ReiniciaCampos();
        Aborta();
        return 1;
    }
    posicion = PosMundo{punto.x, punto.y, punto.z, poligono};
    return 0;
}
