#include "Juego/Personajes/AUGolpearPared.h"

#include "Juego/Animadores/IndicesAnimacion.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/EstadoLogico.h"
#include "Juego/Bichos/ReproductorAnimacion.h"
#include "Juego/Bichos/SonidosMundo.h"
#include "Juego/Bichos/TablasAliados.h"
#include "Juego/Comun/GrabaCargaReferencias.h"
#include "Juego/Geometria/FlagsPoligono.h"
#include "Juego/Geometria/PoligonoMapa.h"
#include "Juego/Navegacion/EstadosMovimiento.h"
#include "Juego/Navegacion/Motor.h"
#include "Juego/Ordenes/Orden.h"
#include "Juego/Personajes/ComporUsuario.h"
#include "base/AngulosBinarios.h"
#include "data/GrabaCarga.h"

namespace {

constexpr uint32_t RUIDO_GOLPE = CodigoCuatro("PUNE");
constexpr uint32_t RUIDO_GOLPE_FUERTE = CodigoCuatro("PUFU");
constexpr const char* MARCA_GOLPE = "GOLPE";

}  // namespace

AUGolpearPared::~AUGolpearPared()
{
    if (IsConfigurada()) LimpiaEnlaces();
}

void AUGolpearPared::Aborta()
{
    if (IsConfigurada()) AccionUsuario::Aborta();
}

void AUGolpearPared::LimpiaCampos()
{
    estado = GOLPEAR_INACTIVA;
    victima = nullptr;
    punto = PosMundo{};
    tramo = nullptr;
    anguloPared = 0;
    efectoAplicado = 0;
    fuerte = 0;
    desdePared = 0;
}

int32_t AUGolpearPared::Configura(const NodoDatos* nodo)
{
    LimpiaCampos();
    return AccionUsuario::Configura(nodo);
}

int32_t AUGolpearPared::Animacion() const
{
    if (desdePared) return ANIM_GOLPEAR_PARED_DESDE_PARED;
    const EstadoLogico* logico = bicho != nullptr ? bicho->GetEstadoLogico() : nullptr;
    const int32_t postura = logico != nullptr ? logico->GetEstado() : EL_NORMAL;
    if (postura == EL_NORMAL) return ANIM_GOLPEAR_PARED;
    return postura == EL_AGACHADO ? ANIM_GOLPEAR_PARED_EN_TIERRA : -1;
}

bool AUGolpearPared::IsGolpeable() const { return tramo != nullptr && (tramo->flags & TRAMO_GOLPEABLE) != 0; }

// ---- Orders ------------------------------------------------------------------------------------

bool AUGolpearPared::ProcesaOrden(const Orden* orden)
{
    if (orden == nullptr) return true;
    switch (orden->tipo) {
    case V_GOLPEA_PARED:
    case V_GOLPEA_FUERTE_PARED:
    case V_GOLPEA_PARED_DESDE_PARED:
    case V_GOLPEA_FUERTE_PARED_DESDE_PARED:
    case V_DEJA_DE_IR: break;
    default: return false;
    }
    if (bicho == nullptr || compor == nullptr) return true;
    switch (orden->tipo) {
    case V_GOLPEA_PARED: Empieza(*orden, false, false); break;
    case V_GOLPEA_FUERTE_PARED: Empieza(*orden, true, false); break;
    case V_GOLPEA_PARED_DESDE_PARED: Empieza(*orden, false, true); break;
    case V_GOLPEA_FUERTE_PARED_DESDE_PARED: Empieza(*orden, true, true); break;
    default:
        if (estado == GOLPEAR_ANDANDO && IsErguido()) {
            Frena();
            estado = GOLPEAR_FRENANDO;
        } else {
            if (estado == GOLPEAR_DESPLAZANDOSE) {
                if (Motor* motor = bicho->GetMotor()) motor->Para();
            }
            Termina();
        }
        break;
    }
    return true;
}

void AUGolpearPared::Empieza(const Orden& orden, bool fuerteOrden, bool desdeParedOrden)
{
    fuerte = fuerteOrden ? 1 : 0;
    desdePared = desdeParedOrden ? 1 : 0;
    const ParametrosPared* p = orden.Get<ParametrosPared>();
    if (p == nullptr || p->tramo == nullptr) {
        RechazaOrden(bicho, VOZ_RECHAZO);
        Termina();
        return;
    }
    tramo = p->tramo;
    punto = p->pos;
    efectoAplicado = 0;
    if (desdePared) {
        const Vector3D destino{punto.x, punto.y, punto.z};
        if (Motor* motor = bicho->GetMotor()) motor->IrPegadoAPared(&destino);
        if (estado == GOLPEAR_GOLPEANDO) compor->ParaAnimacion();
        compor->SetEnAccion(true);
        estado = GOLPEAR_DESPLAZANDOSE;
        AceptaOrden(bicho, VOZ_EMPEZAR);
        return;
    }
    // Facing the wall: the normal of its edge, pointing out of the floor.
    anguloPared = uint32_t(AnguloDeVector(tramo->dy, -tramo->dx));
    if (compor->IrAPosicion(punto, orden.correr == 1, Postura()) != 0) {
        RechazaOrden(bicho, VOZ_RECHAZO);
        Termina();
        return;
    }
    if (estado == GOLPEAR_GOLPEANDO) compor->ParaAnimacion();
    AceptaOrden(bicho, VOZ_EMPEZAR);
    compor->SetEnAccion(true);
    estado = GOLPEAR_ANDANDO;
}

void AUGolpearPared::Golpea()
{
    if (punto.poligono != nullptr)
        EmiteRuidoYSonido(fuerte ? RUIDO_GOLPE_FUERTE : RUIDO_GOLPE, {punto.x, punto.y, punto.z}, punto.poligono, bicho,
                          1.0f);
    efectoAplicado = 1;
}

// ---- Per tick ----------------------------------------------------------------------------------

void AUGolpearPared::Paso()
{
    AccionUsuario::Paso();
    if (bicho == nullptr || compor == nullptr) return;
    const int32_t movimiento = compor->GetEstadoMovimiento();
    switch (estado) {
    case GOLPEAR_ANDANDO:
        if (movimiento == GM_CONSEGUIDO) {
            if (!IsGolpeable()) {
                Termina();
                break;
            }
            compor->EncararAngulo(anguloPared);
            estado = GOLPEAR_ENCARANDO;
        } else if (movimiento == GM_FALLIDO) {
            Termina();
        }
        break;
    case GOLPEAR_DESPLAZANDOSE: {
        Motor* motor = bicho->GetMotor();
        const int32_t paso = motor != nullptr ? motor->GetEstadoMovimiento() : MOV_BLOQUEADO;
        if (paso == MOV_TERMINADO) {
            if (!IsGolpeable()) {
                Termina();
                break;
            }
            compor->PonAnimacion(Animacion());
            estado = GOLPEAR_GOLPEANDO;
        } else if (paso == MOV_BLOQUEADO) {
            Termina();
        }
        break;
    }
    case GOLPEAR_ENCARANDO:
        if (movimiento == GM_CONSEGUIDO) {
            if (!IsGolpeable()) {
                Termina();
                break;
            }
            compor->PonAnimacion(Animacion());
            estado = GOLPEAR_GOLPEANDO;
        } else if (movimiento == GM_FALLIDO) {
            Termina();
        }
        break;
    case GOLPEAR_GOLPEANDO: PasoGolpe(); break;
    case GOLPEAR_FRENANDO:
        if (movimiento != GM_EN_CURSO) Termina();
        break;
    default: break;
    }
}

void AUGolpearPared::PasoGolpe()
{
    const int32_t animacion = Animacion();
    if (compor->GetEstadoAnimacion() == REPRODUCTOR_EN_CURSO) {
        // With a "GOLPE" mark the knock waits for it; without one it sounds at once, and only once.
        if (FrameMarca(animacion, MARCA_GOLPE) != -1 && !compor->IsEnMarca(animacion, MARCA_GOLPE)) return;
        if (!efectoAplicado) Golpea();
        return;
    }
    if (!efectoAplicado) Golpea();
    Termina();
}

void AUGolpearPared::Finaliza(int32_t motivo)
{
    if (bicho != nullptr && compor != nullptr) {
        if (!efectoAplicado && estado == GOLPEAR_GOLPEANDO) Golpea();
        if (motivo != FIN_MUERTE) compor->ParaAnimacion();
        compor->SetEnAccion(false);
        compor->DetieneMovimiento();
    }
    LimpiaCampos();
}

int32_t AUGolpearPared::Serializa(int32_t direccion, FlujoGrabaCarga* flujo)
{
    if (direccion == CARGA) LimpiaCampos();
    if (AccionUsuario::Serializa(direccion, flujo) != 0) return 1;
    if (!IsConfigurada()) return 0;
    Vector3D p{punto.x, punto.y, punto.z};
    PoligonoMapa* poligono = punto.poligono;
    const bool bien =
        GrabaCargaValor(direccion, &estado, flujo) == 0 && GrabaCargaPosMundo(direccion, &p, &poligono, flujo) == 0 &&
        GrabaCargaTramo(direccion, &tramo, flujo) == 0 && GrabaCargaValor(direccion, &anguloPared, flujo) == 0 &&
        GrabaCargaValor(direccion, &efectoAplicado, flujo) == 0 && GrabaCargaValor(direccion, &fuerte, flujo) == 0 &&
        GrabaCargaValor(direccion, &desdePared, flujo) == 0;
    if (direccion == GRABA) return bien ? 0 : 1;
    if (!bien || estado < GOLPEAR_INACTIVA || estado > GOLPEAR_FRENANDO ||
        (estado != GOLPEAR_INACTIVA && tramo == nullptr)) {
        LimpiaCampos();
        LimpiaEnlaces();
        return 1;
    }
    punto = {p.x, p.y, p.z, poligono};
    return 0;
}
