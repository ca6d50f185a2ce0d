#include "Juego/Personajes/AUPonerCepo.h"

#include "Juego/Animadores/IndicesAnimacion.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/ColocacionObjetos.h"
#include "Juego/Bichos/DatosTrampas.h"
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

namespace {

constexpr float HUECO_COLOCACION = 0.1f;

}  // namespace

AUPonerCepo::~AUPonerCepo()
{
    if (IsConfigurada()) Aborta();
    objeto.Desenlaza();
}

Bicho* AUPonerCepo::GetObjeto() const { return objeto.Get(); }

void AUPonerCepo::LimpiaCampos()
{
    estado = CEPO_QUIETO;
    objeto.Desenlaza();
    colocado = 0;
    posicionColocacion = PosMundo{};
}

void AUPonerCepo::Aborta()
{
    if (IsConfigurada()) LimpiaCampos();
    AccionUsuario::Aborta();
}

int32_t AUPonerCepo::Configura(const NodoDatos* nodo)
{
    LimpiaCampos();
    return AccionUsuario::Configura(nodo);
}

int32_t AUPonerCepo::AnimacionSoltar() const
{
    const EstadoLogico* logico = bicho != nullptr ? bicho->GetEstadoLogico() : nullptr;
    return logico == nullptr || logico->GetEstado() == EL_NORMAL ? ANIM_SOLTAR : ANIM_SOLTAR_EN_TIERRA;
}

void AUPonerCepo::Suelta()
{
    Bicho* cepo = objeto.Get();
    if (cepo == nullptr || colocado != 0 || cepo->GetPortador() == nullptr || posicionColocacion.poligono == nullptr)
        return;
    const PosMundo& p = posicionColocacion;
    cepo->GetPortador()->SacaObjetoDeGrupo(cepo, p.x, p.y, p.z, p.poligono, bicho->GetEscenario());
    cepo->RecibeEvento(EVENTO_CEPO_ARMADO, bicho);
    colocado = 1;
}

bool AUPonerCepo::ProcesaOrden(const Orden* orden)
{
    if (orden == nullptr || (orden->tipo != V_PON_CEPO && orden->tipo != V_DEJA_DE_IR)) return false;
    if (bicho == nullptr || compor == nullptr) return true;
    if (orden->tipo == V_DEJA_DE_IR) {
        if (estado == CEPO_SOLTANDO) Suelta();
        compor->ParaAnimacion();
        LimpiaCampos();
        Termina();
        return true;
    }
    Empieza(*orden);
    return true;
}

void AUPonerCepo::Empieza(const Orden& orden)
{
    if (estado == CEPO_SOLTANDO) Suelta();
    compor->ParaAnimacion();
    LimpiaCampos();
    Bicho* cepo = bicho->BuscaObjetoDeTipo(TIPO_COMPOR_CEPO);
    if (cepo == nullptr) {
        RechazaOrden(bicho, VOZ_RECHAZO);
        Termina();
        return;
    }
    objeto.Enlaza(cepo);
    compor->SetEnAccion(true);
    const ParametrosPunto* p = orden.Get<ParametrosPunto>();
    PosMundo posicion = p != nullptr ? p->pos : PosMundo{};
    if (!AjustaPosicionDestino(bicho, posicion)) {
        RechazaOrden(bicho, VOZ_RECHAZO);
        Termina();
        return;
    }
    PosMundo pie;
    uint32_t angulo = 0;
    BuscaPosicionColocacion(bicho, cepo, posicion, HUECO_COLOCACION, &pie, &angulo, &posicionColocacion);
    if (pie.poligono == nullptr || posicionColocacion.poligono == nullptr) {
        // No free spot: the action ends without a word.
        Termina();
        return;
    }
    if (compor->IrAPuntoYEncarar(pie, angulo, orden.correr == 1, compor->GetEstadoLogicoMarcha()) != 0) {
        RechazaOrden(bicho, VOZ_RECHAZO);
        Termina();
        return;
    }
    estado = CEPO_ANDANDO;
    AceptaOrden(bicho, VOZ_EMPEZAR);
}

void AUPonerCepo::Paso()
{
    AccionUsuario::Paso();
    if (bicho == nullptr || compor == nullptr) return;
    switch (estado) {
    case CEPO_ANDANDO: {
        const int32_t movimiento = compor->GetEstadoMovimiento();
        if (movimiento == GM_CONSEGUIDO) {
            bicho->SetMotorEvitaBichos(0);
            compor->PonAnimacion(AnimacionSoltar());
            estado = CEPO_SOLTANDO;
        } else if (movimiento == GM_FALLIDO) {
            Termina();
        }
        break;
    }
    case CEPO_SOLTANDO: {
        if (colocado == 0 && IsMomentoAnimacion(compor, AnimacionSoltar())) Suelta();
        const int32_t a = compor->GetEstadoAnimacion();
        if (a == REPRODUCTOR_TERMINADO || a == REPRODUCTOR_PARADO) {
            NotificaMundo(bicho, VOZ_HECHO);
            Termina();
        }
        break;
    }
    default: break;
    }
}

void AUPonerCepo::Finaliza(int32_t motivo)
{
    if (compor != nullptr) {
        if (estado == CEPO_SOLTANDO) Suelta();
        compor->DetieneMovimiento();
        compor->SetEnAccion(false);
        if (motivo != FIN_MUERTE) compor->ParaAnimacion();
    }
    LimpiaCampos();
}

int32_t AUPonerCepo::EntregaResultado(ParametrosPersonaje* parametros)
{
    const int32_t r = AccionUsuario::EntregaResultado(parametros);
    if (parametros == nullptr || bicho == nullptr) return r;
    ObjetosPortados* portados = bicho->GetObjetosPortados();
    if (portados != nullptr && portados->TieneTipo(TIPO_COMPOR_CEPO)) parametros->PonCapacidad(CAPACIDAD_CEPO);
    return r;
}

int32_t AUPonerCepo::Serializa(int32_t direccion, FlujoGrabaCarga* flujo)
{
    if (direccion == CARGA) LimpiaCampos();
    if (AccionUsuario::Serializa(direccion, flujo) != 0) return 1;
    if (!IsConfigurada()) return 0;
    Bicho* item = objeto.Get();
    Vector3D punto{posicionColocacion.x, posicionColocacion.y, posicionColocacion.z};
    PoligonoMapa* poligono = posicionColocacion.poligono;
    if (GrabaCargaValor(direccion, &estado, flujo) != 0 || GrabaCargaBicho(direccion, &item, flujo) != 0 ||
        GrabaCargaValor(direccion, &colocado, flujo) != 0 ||
        GrabaCargaPosMundo(direccion, &punto, &poligono, flujo) != 0 ||
        (direccion == CARGA && (estado < CEPO_QUIETO || estado > CEPO_SOLTANDO))) {
        LimpiaCampos();
        Aborta();
        return 1;
    }
    if (direccion == GRABA) return 0;
    objeto.Enlaza(item);
    posicionColocacion = PosMundo{punto.x, punto.y, punto.z, poligono};
    return 0;
}
