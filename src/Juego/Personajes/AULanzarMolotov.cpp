#include "Juego/Personajes/AULanzarMolotov.h"

#include "Juego/Animadores/IndicesAnimacion.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/ConsultasBicho.h"
#include "Juego/Bichos/ParametrosPersonaje.h"
#include "Juego/Comun/GrabaCargaReferencias.h"
#include "Juego/Geometria/GeometriaEscenario.h"
#include "Juego/Navegacion/EstadosFisicos.h"
#include "Juego/Navegacion/EstadosMovimiento.h"
#include "Juego/Ordenes/Orden.h"
#include "Juego/Personajes/AULanzarGranada.h"
#include "Juego/Personajes/ComporUsuario.h"
#include "data/GrabaCarga.h"

AULanzarMolotov::~AULanzarMolotov() { LimpiaCampos(); }

void AULanzarMolotov::LimpiaCampos()
{
    estado = MOLOTOV_QUIETO;
    cuentaAtras = 0;
    destino = PosMundo{};
}

void AULanzarMolotov::Aborta()
{
    if (IsConfigurada()) LimpiaCampos();
    AccionUsuario::Aborta();
}

int32_t AULanzarMolotov::Configura(const NodoDatos* nodo)
{
    LimpiaCampos();
    return AccionUsuario::Configura(nodo);
}

bool AULanzarMolotov::ProcesaOrden(const Orden* orden)
{
    if (orden == nullptr) return false;
    if (orden->tipo == V_DEJA_DE_IR) {
        if (estado != MOLOTOV_LANZANDO) Finaliza(FIN_PROPIO);
        return true;
    }
    if (orden->tipo != V_LANZA_MOLOTOV) return false;
    if (bicho == nullptr || compor == nullptr || estado == MOLOTOV_LANZANDO) return true;
    Empieza(*orden);
    return true;
}

void AULanzarMolotov::Empieza(const Orden& orden)
{
    if (!bicho->TieneObjetoDeTipo(TIPO_MOLOTOV)) {
        RechazaOrden(bicho, VOZ_RECHAZO);
        return;
    }
    compor->SetEnAccion(true);
    SeleccionaObjetoDeTipo(bicho, TIPO_MOLOTOV, true);
    AceptaOrden(bicho, VOZ_EMPEZAR);
    const ParametrosPunto* p = orden.Get<ParametrosPunto>();
    destino = p != nullptr ? p->pos : PosMundo{};
    const Vector3D punto{destino.x, destino.y, destino.z};
    if (destino.poligono != nullptr && GetEscenarioDePoligono(destino.poligono) == bicho->GetEscenario() &&
        !PuntoEnAnguloDeBicho(bicho, punto, ANGULO_SIN_GIRO)) {
        compor->EncararPunto(punto);
        estado = MOLOTOV_GIRANDO;
        return;
    }
    EmpiezaAnimacion();
}

void AULanzarMolotov::EmpiezaAnimacion()
{
    compor->PonAnimacion(ANIM_LANZA_GRANADA);
    cuentaAtras = TICKS_HASTA_LANZAR;
    estado = MOLOTOV_LANZANDO;
}

void AULanzarMolotov::Paso()
{
    AccionUsuario::Paso();
    if (bicho == nullptr || compor == nullptr) return;
    if (estado == MOLOTOV_GIRANDO) {
        const int32_t movimiento = compor->GetEstadoMovimiento();
        if (movimiento == GM_CONSEGUIDO) {
            EmpiezaAnimacion();
        } else if (movimiento == GM_FALLIDO) {
            Finaliza(FIN_PROPIO);
        }
        return;
    }
    if (estado != MOLOTOV_LANZANDO || cuentaAtras-- != 0) return;
    if (Bicho* bomba = bicho->BuscaObjetoDeTipo(TIPO_MOLOTOV)) {
        DatosLanzamiento datos{bicho, nullptr, destino};
        bomba->RecibeEvento(AULanzarGranada::EVENTO_LANZADO, &datos);
    }
    NotificaMundo(bicho, VOZ_HECHO);
    Finaliza(FIN_PROPIO);
}

void AULanzarMolotov::Finaliza(int32_t motivo)
{
    if (compor != nullptr && bicho != nullptr) {
        if (motivo != FIN_MUERTE) compor->ParaAnimacion();
        if (bicho->GetEstadoFisico() != FST_AGACHADO) compor->SetEnAccion(false);
        SeleccionaObjetoDeTipo(bicho, TIPO_MOLOTOV, false);
        compor->DetieneMovimiento();
    }
    LimpiaCampos();
}

int32_t AULanzarMolotov::EntregaResultado(ParametrosPersonaje* parametros)
{
    const int32_t r = AccionUsuario::EntregaResultado(parametros);
    if (parametros == nullptr || bicho == nullptr) return r;
    if (estado != MOLOTOV_LANZANDO && bicho->TieneObjetoDeTipo(TIPO_MOLOTOV))
        parametros->PonCapacidad(CAPACIDAD_MOLOTOV);
    return r;
}

int32_t AULanzarMolotov::Serializa(int32_t direccion, FlujoGrabaCarga* flujo)
{
    if (direccion == CARGA) LimpiaCampos();
    if (AccionUsuario::Serializa(direccion, flujo) != 0) return 1;
    if (!IsConfigurada()) return 0;
    Vector3D punto{destino.x, destino.y, destino.z};
    PoligonoMapa* poligono = destino.poligono;
    if (GrabaCargaValor(direccion, &estado, flujo) != 0 || GrabaCargaValor(direccion, &cuentaAtras, flujo) != 0 ||
        GrabaCargaPosMundo(direccion, &punto, &poligono, flujo) != 0 ||
        (direccion == CARGA && (estado < MOLOTOV_QUIETO || estado > MOLOTOV_LANZANDO || cuentaAtras < 0 ||
                                cuentaAtras > TICKS_HASTA_LANZAR))) {
        LimpiaCampos();
        LimpiaEnlaces();
        return 1;
    }
    if (direccion == CARGA) destino = PosMundo{punto.x, punto.y, punto.z, poligono};
    return 0;
}
