#include "Juego/Personajes/AUPonerSenuelo.h"

#include "Juego/Animadores/IndicesAnimacion.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/ColocacionObjetos.h"
#include "Juego/Bichos/EstadoLogico.h"
#include "Juego/Bichos/Objetos/ObjetosPortados.h"
#include "Juego/Bichos/ParametrosPersonaje.h"
#include "Juego/Bichos/ReproductorAnimacion.h"
#include "Juego/Comun/GrabaCargaReferencias.h"
#include "Juego/Navegacion/EstadosMovimiento.h"
#include "Juego/Ordenes/Orden.h"
#include "Juego/Personajes/ComporUsuario.h"
#include "Juego/Personajes/MomentoAnimacion.h"
#include "data/GrabaCarga.h"

AUPonerSenuelo::~AUPonerSenuelo() { LimpiaCampos(); }

void AUPonerSenuelo::LimpiaCampos()
{
    estado = SENUELO_QUIETO;
    senuelo = nullptr;
    puntoSoltar = PosMundo{};
    soltado = 0;
}

void AUPonerSenuelo::Aborta()
{
    if (IsConfigurada()) LimpiaCampos();
    AccionUsuario::Aborta();
}

int32_t AUPonerSenuelo::Configura(const NodoDatos* nodo)
{
    LimpiaCampos();
    return AccionUsuario::Configura(nodo);
}

int32_t AUPonerSenuelo::GetAnimacionSoltar() const
{
    const EstadoLogico* logico = bicho != nullptr ? bicho->GetEstadoLogico() : nullptr;
    return logico == nullptr || logico->GetEstado() == EL_NORMAL ? ANIM_SOLTAR : ANIM_SOLTAR_EN_TIERRA;
}

void AUPonerSenuelo::SueltaSenuelo()
{
    if (senuelo == nullptr || senuelo->GetPortador() != bicho) return;
    bicho->SacaObjetoDeGrupo(senuelo, puntoSoltar.x, puntoSoltar.y, puntoSoltar.z, puntoSoltar.poligono,
                             bicho->GetEscenario());
    soltado = 1;
}

bool AUPonerSenuelo::ProcesaOrden(const Orden* orden)
{
    if (orden == nullptr) return false;
    if (orden->tipo == V_DEJA_DE_IR) {
        if (estado == SENUELO_SOLTANDO) SueltaSenuelo();
        Finaliza(FIN_PROPIO);
        return true;
    }
    if (orden->tipo != V_PON_SENUELO) return false;
    if (bicho != nullptr && compor != nullptr) Empieza(*orden);
    return true;
}

void AUPonerSenuelo::Empieza(const Orden& orden)
{
    if (estado == SENUELO_SOLTANDO) SueltaSenuelo();
    compor->ParaAnimacion();
    LimpiaCampos();
    senuelo = bicho->BuscaObjetoDeTipo(TIPO_SENUELO);
    if (senuelo == nullptr) {
        Finaliza(FIN_PROPIO);
        return;
    }
    compor->SetEnAccion(true);
    const bool correr = orden.correr == 1;
    const ParametrosPunto* p = orden.Get<ParametrosPunto>();
    PosMundo posicion = p != nullptr ? p->pos : PosMundo{};
    // No place to stand near the point: the order is dropped without a word.
    if (!AjustaPosicionDestino(bicho, posicion)) {
        Finaliza(FIN_PROPIO);
        return;
    }
    PosMundo pie;
    uint32_t angulo = 0;
    BuscaPosicionColocacion(bicho, senuelo, posicion, HUECO_SOLTAR, &pie, &angulo, &puntoSoltar);
    if (pie.poligono == nullptr || puntoSoltar.poligono == nullptr) {
        Finaliza(FIN_PROPIO);
        return;
    }
    if (compor->IrAPuntoYEncarar(pie, angulo, correr, compor->GetEstadoLogicoMarcha()) != 0) {
        RechazaOrden(bicho, VOZ_RECHAZO);
        Finaliza(FIN_PROPIO);
        return;
    }
    estado = SENUELO_ANDANDO;
    AceptaOrden(bicho, VOZ_EMPEZAR);
}

void AUPonerSenuelo::Paso()
{
    AccionUsuario::Paso();
    if (bicho == nullptr || compor == nullptr) return;
    if (estado == SENUELO_ANDANDO) {
        const int32_t movimiento = compor->GetEstadoMovimiento();
        if (movimiento == GM_CONSEGUIDO) {
            bicho->SetMotorEvitaBichos(0);
            compor->PonAnimacion(GetAnimacionSoltar());
            estado = SENUELO_SOLTANDO;
        } else if (movimiento == GM_FALLIDO) {
            Finaliza(FIN_PROPIO);
        }
        return;
    }
    if (estado != SENUELO_SOLTANDO) return;
    if (soltado == 0 && IsMomentoAnimacion(compor, GetAnimacionSoltar())) SueltaSenuelo();
    const int32_t reproductor = compor->GetEstadoAnimacion();
    if (reproductor == REPRODUCTOR_TERMINADO || reproductor == REPRODUCTOR_PARADO) {
        NotificaMundo(bicho, VOZ_HECHO);
        Finaliza(FIN_PROPIO);
    }
}

void AUPonerSenuelo::Finaliza(int32_t motivo)
{
    if (compor != nullptr && bicho != nullptr) {
        // An interrupted put-down still leaves the decoy on the ground.
        if (estado == SENUELO_SOLTANDO) SueltaSenuelo();
        compor->DetieneMovimiento();
        compor->SetEnAccion(false);
        if (motivo != FIN_MUERTE) compor->ParaAnimacion();
    }
    LimpiaCampos();
}

int32_t AUPonerSenuelo::EntregaResultado(ParametrosPersonaje* parametros)
{
    const int32_t r = AccionUsuario::EntregaResultado(parametros);
    ObjetosPortados* portados = bicho != nullptr ? bicho->GetObjetosPortados() : nullptr;
    if (parametros != nullptr && portados != nullptr && portados->TieneTipo(TIPO_SENUELO))
        parametros->accionesPosibles1 |= ACCION_PONER_SENUELO;
    return r;
}

int32_t AUPonerSenuelo::Serializa(int32_t direccion, FlujoGrabaCarga* flujo)
{
    if (direccion == CARGA) LimpiaCampos();
    if (AccionUsuario::Serializa(direccion, flujo) != 0) return 1;
    if (!IsConfigurada()) return 0;
    Vector3D punto{puntoSoltar.x, puntoSoltar.y, puntoSoltar.z};
    PoligonoMapa* poligono = puntoSoltar.poligono;
    if (GrabaCargaValor(direccion, &estado, flujo) != 0 || GrabaCargaBicho(direccion, &senuelo, flujo) != 0 ||
        GrabaCargaValor(direccion, &soltado, flujo) != 0 ||
        GrabaCargaPosMundo(direccion, &punto, &poligono, flujo) != 0 ||
        (direccion == CARGA && (estado < SENUELO_QUIETO || estado > SENUELO_SOLTANDO))) {
        LimpiaCampos();
        LimpiaEnlaces();
        return 1;
    }
    if (direccion == CARGA) puntoSoltar = PosMundo{punto.x, punto.y, punto.z, poligono};
    return 0;
}
