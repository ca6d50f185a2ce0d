#include "Juego/Personajes/AUUsarMuneco.h"

#include "Juego/Animadores/IndicesAnimacion.h"
#include "Juego/Bichos/AproximacionBicho.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/EstadoLogico.h"
#include "Juego/Bichos/Objetos/ObjetosPortados.h"
#include "Juego/Bichos/ParametrosPersonaje.h"
#include "Juego/Bichos/ReproductorAnimacion.h"
#include "Juego/Comun/GrabaCargaReferencias.h"
#include "Juego/Navegacion/EstadosMovimiento.h"
#include "Juego/Ordenes/Orden.h"
#include "Juego/Personajes/ComporUsuario.h"
#include "data/GrabaCarga.h"

AUUsarMuneco::~AUUsarMuneco() { LimpiaCampos(); }

void AUUsarMuneco::LimpiaCampos()
{
    estado = MUNECO_QUIETO;
    muneco = nullptr;
    posicionColocacion = PosMundo{};
    destino = PosMundo{};
    colocado = 0;
}

void AUUsarMuneco::Aborta()
{
    if (IsConfigurada()) LimpiaCampos();
    AccionUsuario::Aborta();
}

int32_t AUUsarMuneco::Configura(const NodoDatos* nodo)
{
    LimpiaCampos();
    return AccionUsuario::Configura(nodo);
}

int32_t AUUsarMuneco::GetAnimacionSoltar() const
{
    const EstadoLogico* logico = bicho != nullptr ? bicho->GetEstadoLogico() : nullptr;
    const int32_t postura = logico != nullptr ? logico->GetEstado() : EL_NORMAL;
    if (postura == EL_NORMAL) return ANIM_SOLTAR;
    if (postura == EL_AGACHADO) return ANIM_SOLTAR_EN_TIERRA;
    return -1;
}

bool AUUsarMuneco::ProcesaOrden(const Orden* orden)
{
    if (orden == nullptr || orden->tipo != V_USA_MUNECO) return false;
    if (bicho != nullptr && compor != nullptr) Empieza(*orden);
    return true;
}

void AUUsarMuneco::Empieza(const Orden& orden)
{
    const ParametrosPunto* p = orden.Get<ParametrosPunto>();
    destino = p != nullptr ? p->pos : PosMundo{};
    ObjetosPortados* portados = bicho->GetObjetosPortados();
    muneco = portados != nullptr ? portados->BuscaPorTipo(TIPO_MUNECO, nullptr) : nullptr;
    Vector3D punto;
    PoligonoMapa* poligono = nullptr;
    if (bicho->GetVehiculo() != nullptr || muneco == nullptr ||
        !BuscaPuntoAproximacionBicho(bicho, muneco, &punto, &poligono, PRUEBA_TIERRA_ORILLA, nullptr, true, 0) ||
        poligono == nullptr) {
        RechazaOrden(bicho, VOZ_RECHAZO);
        Finaliza(FIN_PROPIO);
        return;
    }
    posicionColocacion = PosMundo{punto.x, punto.y, punto.z, poligono};
    compor->EncararPunto(punto);
    estado = MUNECO_GIRANDO;
    AceptaOrden(bicho, VOZ_EMPEZAR);
}

void AUUsarMuneco::Coloca()
{
    if (muneco == nullptr || muneco->GetPortador() != bicho) return;
    const Vector3D punto{posicionColocacion.x, posicionColocacion.y, posicionColocacion.z};
    if (!IsTrayectoSueloLibre(bicho, muneco, punto, posicionColocacion.poligono, 0, PRUEBA_TIERRA_ORILLA, nullptr,
                              true))
        return;
    compor->SetEnAccion(true);
    bicho->SacaObjetoDeGrupo(muneco, punto.x, punto.y, punto.z, posicionColocacion.poligono, bicho->GetEscenario());
    muneco->RecibeEvento(EVENTO_COLOCADO, &destino);
    colocado = 1;
}

void AUUsarMuneco::Paso()
{
    AccionUsuario::Paso();
    if (bicho == nullptr || compor == nullptr) return;
    if (estado == MUNECO_GIRANDO) {
        ObjetosPortados* portados = bicho->GetObjetosPortados();
        if (portados == nullptr || !portados->TieneTipo(TIPO_MUNECO)) {
            Finaliza(FIN_PROPIO);
            return;
        }
        const int32_t movimiento = compor->GetEstadoMovimiento();
        if (movimiento == GM_CONSEGUIDO) {
            compor->SetEnAccion(true);
            bicho->SetMotorEvitaBichos(0);
            const int32_t animacion = GetAnimacionSoltar();
            if (animacion >= 0) compor->PonAnimacion(animacion);
            estado = MUNECO_SOLTANDO;
        } else if (movimiento == GM_FALLIDO) {
            Finaliza(FIN_PROPIO);
        }
        return;
    }
    if (estado != MUNECO_SOLTANDO) return;
    if (bicho->GetVehiculo() != nullptr || muneco == nullptr) {
        Finaliza(FIN_PROPIO);
        return;
    }
    const int32_t animacion = GetAnimacionSoltar();
    const bool conMarcas = animacion >= 0 && compor->TieneMarcasAnimacion(animacion);
    const int32_t reproductor = compor->GetEstadoAnimacion();
    if (reproductor == REPRODUCTOR_EN_CURSO) {
        if (conMarcas && colocado == 0 && compor->IsEnMarca(animacion, nullptr)) Coloca();
        return;
    }
    if (!conMarcas && colocado == 0) Coloca();
    Finaliza(FIN_PROPIO);
}

void AUUsarMuneco::Finaliza(int32_t motivo)
{
    if (compor != nullptr && bicho != nullptr) {
        if (motivo != FIN_MUERTE) compor->ParaAnimacion();
        // An interrupted drop still puts the doll down.
        if (colocado == 0 && estado == MUNECO_SOLTANDO && muneco != nullptr) {
            const int32_t animacion = GetAnimacionSoltar();
            if (animacion >= 0) compor->AplicaAnimacion(animacion);
            Coloca();
        }
        bicho->SetMotorEvitaBichos(1);
        compor->DetieneMovimiento();
        compor->SetEnAccion(false);
    }
    LimpiaCampos();
}

int32_t AUUsarMuneco::EntregaResultado(ParametrosPersonaje* parametros)
{
    const int32_t r = AccionUsuario::EntregaResultado(parametros);
    ObjetosPortados* portados = bicho != nullptr ? bicho->GetObjetosPortados() : nullptr;
    if (parametros != nullptr && portados != nullptr && portados->TieneTipo(TIPO_MUNECO))
        parametros->PonCapacidad(CAPACIDAD_MUNECO);
    return r;
}

int32_t AUUsarMuneco::Serializa(int32_t direccion, FlujoGrabaCarga* flujo)
{
    if (direccion == CARGA) LimpiaCampos();
    if (AccionUsuario::Serializa(direccion, flujo) != 0) return 1;
    if (!IsConfigurada()) return 0;
    Vector3D sitio{posicionColocacion.x, posicionColocacion.y, posicionColocacion.z};
    PoligonoMapa* poligonoSitio = posicionColocacion.poligono;
    Vector3D punto{destino.x, destino.y, destino.z};
    PoligonoMapa* poligono = destino.poligono;
    if (GrabaCargaValor(direccion, &estado, flujo) != 0 || GrabaCargaValor(direccion, &colocado, flujo) != 0 ||
        GrabaCargaBicho(direccion, &muneco, flujo) != 0 ||
        GrabaCargaPosMundo(direccion, &sitio, &poligonoSitio, flujo) != 0 ||
        GrabaCargaPosMundo(direccion, &punto, &poligono, flujo) != 0 ||
        (direccion == CARGA && (estado < MUNECO_QUIETO || estado > MUNECO_SOLTANDO))) {
        LimpiaCampos();
        LimpiaEnlaces();
        return 1;
    }
    if (direccion == GRABA) return 0;
    posicionColocacion = PosMundo{sitio.x, sitio.y, sitio.z, poligonoSitio};
    destino = PosMundo{punto.x, punto.y, punto.z, poligono};
    return 0;
}
