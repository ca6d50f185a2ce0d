#include "Juego/Personajes/AUEnterrarse.h"

#include "Juego/Animadores/AltasMundoEnCurso.h"
#include "Juego/Animadores/IndicesAnimacion.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/BitsBicho.h"
#include "Juego/Bichos/EstadoLogico.h"
#include "Juego/Bichos/ListasMundoEnCurso.h"
#include "Juego/Bichos/ParametrosPersonaje.h"
#include "Juego/Bichos/ReproductorAnimacion.h"
#include "Juego/Comun/GrabaCargaReferencias.h"
#include "Juego/Navegacion/EstadosMovimiento.h"
#include "Juego/Ordenes/Orden.h"
#include "Juego/Personajes/ComporUsuario.h"
#include "Juego/Personajes/ManejadoresPasoMovimiento.h"
#include "data/GrabaCarga.h"

namespace {

// The lists a buried character leaves: visible and collision.
constexpr uint16_t LISTAS_ENTERRADO = LISTA_VISI | LISTA_CHOC;

}  // namespace

AUEnterrarse::~AUEnterrarse() { ReiniciaCampos(); }

void AUEnterrarse::ReiniciaCampos()
{
    estado = ENTERRARSE_INACTIVA;
    enterrado = visto = 0;
    destino = PosMundo{};
}

void AUEnterrarse::Aborta()
{
    ReiniciaCampos();
    AccionUsuario::Aborta();
}

int32_t AUEnterrarse::Configura(const NodoDatos* nodo)
{
    ReiniciaCampos();
    return AccionUsuario::Configura(nodo);
}

int32_t AUEnterrarse::Engancha(Bicho* personaje, ComporUsuario* comportamiento)
{
    ReiniciaCampos();
    return AccionUsuario::Engancha(personaje, comportamiento);
}

// Once seen, the character stays seen until the action ends.
void AUEnterrarse::LatchVisto()
{
    if (enterrado == 0 && visto == 0 && bicho->IsEstado(PALABRA_ENTIDAD, ENTIDAD_VISTO_ANTES)) visto = 1;
}

// ---- Orders ----------------------------------------------------------------------------------------

bool AUEnterrarse::ProcesaOrden(const Orden* orden)
{
    if (orden == nullptr) return true;
    switch (orden->tipo) {
    case V_ENTIERRATE:
    case V_SAL_DEL_HOYO:
    case V_DEJA_DE_IR:
    case V_SAL_DE_VEHICULO: break;
    default: return false;
    }
    if (bicho == nullptr || compor == nullptr) return true;
    switch (orden->tipo) {
    case V_ENTIERRATE: {
        const ParametrosPunto* p = orden->Get<ParametrosPunto>();
        if (p != nullptr) destino = p->pos;
        if (enterrado != 0 || (estado != ENTERRARSE_INACTIVA && estado != ENTERRARSE_ANDANDO) || p == nullptr) {
            Finaliza(FIN_PROPIO);
            break;
        }
        if (compor->IrAPunto(destino, orden->correr == 1, compor->GetEstadoLogicoMarcha()) != 0) {
            RechazaOrden(bicho, VOZ_RECHAZO);
            Finaliza(FIN_PROPIO);
            break;
        }
        compor->SetEnAccion(true);
        estado = ENTERRARSE_ANDANDO;
        visto = 0;
        AceptaOrden(bicho, VOZ_EMPEZAR);
        break;
    }
    case V_SAL_DEL_HOYO:
    case V_SAL_DE_VEHICULO:
        NotificaMundo(bicho, VOZ_HECHO);
        Finaliza(FIN_PROPIO);
        break;
    case V_DEJA_DE_IR: {
        const EstadoLogico* logico = bicho->GetEstadoLogico();
        if (estado == ENTERRARSE_ANDANDO && (logico == nullptr || logico->GetEstado() == EL_NORMAL)) {
            compor->ReejecutaPasoMovimiento(MANEJADOR_PASO_FRENA);
            estado = ENTERRARSE_PARANDO;
        } else {
            Finaliza(FIN_PROPIO);
        }
        break;
    }
    default: break;
    }
    return true;
}

// ---- The tick --------------------------------------------------------------------------------------

void AUEnterrarse::Paso()
{
    AccionUsuario::Paso();
    if (bicho == nullptr || compor == nullptr) return;
    switch (estado) {
    case ENTERRARSE_ANDANDO: {
        const int32_t movimiento = compor->GetEstadoMovimiento();
        if (movimiento == GM_EN_CURSO) {
            LatchVisto();
        } else if (movimiento == GM_CONSEGUIDO) {
            if (enterrado != 0) {
                Finaliza(FIN_PROPIO);
                break;
            }
            compor->PonAnimacion(ANIM_ENTERRARSE);
            estado = ENTERRARSE_CAVANDO;
        } else if (movimiento == GM_FALLIDO) {
            Finaliza(FIN_PROPIO);
        }
        break;
    }
    case ENTERRARSE_CAVANDO:
        if (compor->GetEstadoAnimacion() == REPRODUCTOR_EN_CURSO) {
            LatchVisto();
        } else if (enterrado == 0) {
            compor->PonAnimacion(ANIM_ENTERRADO);
            estado = ENTERRARSE_ENTERRADO;
            enterrado = 1;
            if (visto == 0) QuitaBichoListasMundo(bicho, LISTAS_ENTERRADO);
        } else {
            Finaliza(FIN_PROPIO);
        }
        break;
    case ENTERRARSE_PARANDO:
        if (compor->GetEstadoMovimiento() != GM_EN_CURSO) Finaliza(FIN_PROPIO);
        break;
    default: break;  // buried
    }
}

void AUEnterrarse::Finaliza(int32_t /*motivo*/)
{
    if (compor != nullptr) compor->ParaAnimacion();
    if (enterrado != 0 && visto == 0 && bicho != nullptr) AnadeBichoListasMundoEnCurso(bicho, LISTAS_ENTERRADO);
    if (compor != nullptr) {
        compor->DetieneMovimiento();
        compor->SetEnAccion(false);
    }
    ReiniciaCampos();
}

int32_t AUEnterrarse::EntregaResultado(ParametrosPersonaje* parametros)
{
    const int32_t r = AccionUsuario::EntregaResultado(parametros);
    if (parametros != nullptr && enterrado != 0) parametros->PonCapacidad(CAPACIDAD_ENTERRADO);
    return r;
}

// ---- Saving ----------------------------------------------------------------------------------------

int32_t AUEnterrarse::Serializa(int32_t direccion, FlujoGrabaCarga* flujo)
{
    if (direccion == CARGA) ReiniciaCampos();
    if (AccionUsuario::Serializa(direccion, flujo) != 0) return 1;
    if (!IsConfigurada()) return 0;
    Vector3D punto{destino.x, destino.y, destino.z};
    PoligonoMapa* poligono = destino.poligono;
    bool ok = GrabaCargaValor(direccion, &estado, flujo) == 0 && GrabaCargaValor(direccion, &enterrado, flujo) == 0 &&
              GrabaCargaValor(direccion, &visto, flujo) == 0 &&
              GrabaCargaPosMundo(direccion, &punto, &poligono, flujo) == 0;
    if (direccion == GRABA) return ok ? 0 : 1;
    ok = ok && estado >= ENTERRARSE_INACTIVA && estado <= ENTERRARSE_PARANDO && enterrado <= 1 && visto <= 1;
    if (!ok) {
        // A load that fails leaves nothing half read.
        ReiniciaCampos();
        LimpiaEnlaces();
        return 1;
    }
    destino = {punto.x, punto.y, punto.z, poligono};
    return 0;
}
