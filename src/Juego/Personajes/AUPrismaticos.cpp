#include "Juego/Personajes/AUPrismaticos.h"

#include "Juego/Animadores/IndicesAnimacion.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/ConsultasBicho.h"
#include "Juego/Bichos/Dummy.h"
#include "Juego/Bichos/EstadoLogico.h"
#include "Juego/Bichos/ParametrosPersonaje.h"
#include "Juego/Bichos/ReproductorAnimacion.h"
#include "Juego/Bichos/TablasBicho.h"
#include "Juego/Comun/GrabaCargaReferencias.h"
#include "Juego/Geometria/GeometriaEscenario.h"
#include "Juego/Geometria/PoligonoMapa.h"
#include "Juego/Mapa/VolumenColision.h"
#include "Juego/Navegacion/EstadosFisicos.h"
#include "Juego/Navegacion/EstadosMovimiento.h"
#include "Juego/Ordenes/Orden.h"
#include "Juego/Personajes/ComporUsuario.h"
#include "Juego/Personajes/ServiciosPersonajes.h"
#include "data/GrabaCarga.h"

namespace {
// Five degrees, binary.
constexpr uint32_t ANGULO_SIN_GIRO = 0x038E38E3u;

float AlturaColision(const Bicho* b)
{
    const VolumenColision* v = b != nullptr ? b->GetVolumenColision() : nullptr;
    return v != nullptr ? v->GetAltura() : 0.0f;
}

// The window dummy's place when the bicho has one.
bool PosicionDummy(const Bicho* b, Vector3D& posicion, PoligonoMapa*& poligono)
{
    poligono = nullptr;
    const Dummy* d = b != nullptr ? b->GetDummy() : nullptr;
    return d != nullptr && d->GetPosicion(posicion, poligono);
}
}  // namespace

AUPrismaticos::~AUPrismaticos()
{
    if (IsConfigurada()) LimpiaEnlaces();
}

void AUPrismaticos::Aborta()
{
    if (IsConfigurada()) AccionUsuario::Aborta();
}

void AUPrismaticos::LimpiaCampos()
{
    estado = PRISMATICOS_INACTIVO;
    objetivo = nullptr;
    peticionActiva = 0;
    vistaRestante = 0;
    enPasoMismaEscena = 0;
    objetoPaso = nullptr;
    idPeticion = -1;
}

int32_t AUPrismaticos::Configura(const NodoDatos* nodo)
{
    LimpiaCampos();
    return AccionUsuario::Configura(nodo);
}

int32_t AUPrismaticos::Animacion(int32_t normal, int32_t enTierra) const
{
    const EstadoLogico* logico = bicho != nullptr ? bicho->GetEstadoLogico() : nullptr;
    return logico != nullptr && logico->GetEstado() != EL_NORMAL ? enTierra : normal;
}

void AUPrismaticos::Saca()
{
    compor->DetieneMovimiento();
    compor->PonAnimacion(Animacion(ANIM_SACAR_PRISMATICOS, ANIM_SACAR_PRISMATICOS_EN_TIERRA));
    estado = PRISMATICOS_SACANDO;
}

void AUPrismaticos::Guarda()
{
    QuitaPeticion();
    compor->PonAnimacion(Animacion(ANIM_GUARDAR_PRISMATICOS, ANIM_GUARDAR_PRISMATICOS_EN_TIERRA));
    estado = PRISMATICOS_GUARDANDO;
}

void AUPrismaticos::QuitaPeticion()
{
    if (peticionActiva && idPeticion >= 0) GetServiciosPersonajes().QuitaPeticionVista(idPeticion);
    peticionActiva = 0;
    idPeticion = -1;
}

Vector3D AUPrismaticos::PuntoMirado() const
{
    if (objetivo == nullptr) return Vector3D{};
    Vector3D posicion;
    PoligonoMapa* poligono = nullptr;
    if (enPasoMismaEscena && objetivo->GetObjetoEnUso() == objetoPaso && PosicionDummy(objetivo, posicion, poligono))
        return posicion;
    return objetivo->GetPosicion();
}

bool AUPrismaticos::ProcesaOrden(const Orden* orden)
{
    if (orden == nullptr) return true;
    if (orden->tipo == V_MIRA_CON_PRISMATICOS) {
        if (estado != PRISMATICOS_INACTIVO || bicho == nullptr || compor == nullptr) return true;
        const ParametrosBicho* p = orden->Get<ParametrosBicho>();
        if (p == nullptr || p->bicho == nullptr) return true;
        // The binoculars are shown selected when carried; watching does not need them.
        if (bicho->BuscaObjetoDeTipo(TPB_PRISMATICOS) != nullptr) SeleccionaObjetoDeTipo(bicho, TPB_PRISMATICOS, true);
        compor->SetEnAccion(true);
        objetivo = p->bicho;
        objetoPaso = objetivo->GetObjetoEnUso();
        Vector3D dummy;
        PoligonoMapa* suelo = nullptr;
        enPasoMismaEscena = objetoPaso != nullptr && PosicionDummy(objetivo, dummy, suelo) && suelo != nullptr &&
                                    GetEscenarioDePoligono(suelo) == bicho->GetEscenario()
                                ? 1
                                : 0;
        const Vector3D mirado = PuntoMirado();
        if (PuntoEnAnguloDeBicho(bicho, mirado, ANGULO_SIN_GIRO) || bicho->GetEstadoFisico() == FST_TREPANDO) {
            Saca();
        } else {
            compor->EncararPunto(mirado);
            estado = PRISMATICOS_GIRANDO;
        }
        return true;
    }
    if (orden->tipo == V_GUARDA_PRISMATICOS) {
        if (estado == PRISMATICOS_MIRANDO && compor != nullptr)
            Guarda();
        else if (estado != PRISMATICOS_GUARDANDO)
            Finaliza(FIN_PROPIO);
        return true;
    }
    return false;
}

void AUPrismaticos::EmpiezaAMirar()
{
    compor->PonAnimacion(Animacion(ANIM_MIRAR_PRISMATICOS, ANIM_MIRAR_PRISMATICOS_EN_TIERRA));
    // A first blocked look gives the binoculars their full time, whatever the last use left.
    vistaRestante = VISTA_MAXIMA;
    idPeticion = -1;
    const int32_t tipo = objetivo != nullptr ? objetivo->GetTipoCompor() : TPB_NULO;
    if (tipo == TPB_VENTANA) {
        idPeticion = GetServiciosPersonajes().PideVistaObjeto(bicho, PETICION_VENTANA, objetivo);
    } else if (tipo == TPB_PATRULLERO || tipo == TPB_SOLDADO) {
        idPeticion = GetServiciosPersonajes().PideVistaObjeto(
            bicho, enPasoMismaEscena ? PETICION_SOLDADO_EN_VENTANA : PETICION_SOLDADO, objetivo);
    }
    peticionActiva = 1;
    estado = PRISMATICOS_MIRANDO;
}

void AUPrismaticos::Paso()
{
    AccionUsuario::Paso();
    if (bicho == nullptr || compor == nullptr) return;
    switch (estado) {
    case PRISMATICOS_GIRANDO: {
        const int32_t movimiento = compor->GetEstadoMovimiento();
        if (movimiento == GM_CONSEGUIDO)
            Saca();
        else if (movimiento == GM_FALLIDO)
            Finaliza(FIN_PROPIO);
        break;
    }
    case PRISMATICOS_SACANDO:
        if (compor->GetEstadoAnimacion() == REPRODUCTOR_TERMINADO) EmpiezaAMirar();
        break;
    case PRISMATICOS_GUARDANDO:
        if (compor->GetEstadoAnimacion() == REPRODUCTOR_TERMINADO) {
            compor->ParaAnimacion();
            Finaliza(FIN_PROPIO);
        }
        break;
    case PRISMATICOS_MIRANDO: {
        if (objetivo == nullptr) {
            Guarda();
            break;
        }
        Vector3D mirado = PuntoMirado();
        Vector3D ojo = bicho->GetPosicion();
        ojo.z += AlturaColision(bicho);
        if (!enPasoMismaEscena) mirado.z += AlturaColision(objetivo);
        const PoligonoMapa* suelo = bicho->GetPoligono();
        GeometriaEscenario* geometria = suelo != nullptr ? suelo->geometria : nullptr;
        if (geometria != nullptr && geometria->IsLineaVisionLibre(ojo, mirado)) {
            compor->EncararPunto(mirado);
            vistaRestante = VISTA_MAXIMA;
        } else if (vistaRestante-- <= 1) {
            Guarda();
        }
        break;
    }
    default: break;
    }
}

void AUPrismaticos::Finaliza(int32_t /*motivo*/)
{
    QuitaPeticion();
    if (bicho != nullptr && bicho->BuscaObjetoDeTipo(TPB_PRISMATICOS) != nullptr)
        SeleccionaObjetoDeTipo(bicho, TPB_PRISMATICOS, false);
    if (compor != nullptr) {
        compor->ParaAnimacion();
        // Every other action leaves the in-action flag cleared at its end; so does this one.
        compor->SetEnAccion(false);
    }
    objetivo = nullptr;
    estado = PRISMATICOS_INACTIVO;
}

int32_t AUPrismaticos::EntregaResultado(ParametrosPersonaje* parametros)
{
    if (parametros == nullptr) return 0;
    if (bicho != nullptr && bicho->BuscaObjetoDeTipo(TPB_PRISMATICOS) != nullptr)
        parametros->PonCapacidad(CAPACIDAD_PRISMATICOS);
    if (peticionActiva && objetivo != nullptr && objetivo->GetTipoCompor() == TPB_VENTANA)
        parametros->objetivoVentana = objetivo;
    return 0;
}

int32_t AUPrismaticos::Serializa(int32_t direccion, FlujoGrabaCarga* flujo)
{
    if (direccion == CARGA) LimpiaCampos();
    if (AccionUsuario::Serializa(direccion, flujo) != 0) return 1;
    if (!IsConfigurada()) return 0;
    const bool bien =
        GrabaCargaValor(direccion, &estado, flujo) == 0 && GrabaCargaBicho(direccion, &objetivo, flujo) == 0 &&
        GrabaCargaValor(direccion, &peticionActiva, flujo) == 0 &&
        GrabaCargaValor(direccion, &vistaRestante, flujo) == 0 &&
        GrabaCargaValor(direccion, &enPasoMismaEscena, flujo) == 0 &&
        GrabaCargaValor(direccion, &idPeticion, flujo) == 0 && GrabaCargaBicho(direccion, &objetoPaso, flujo) == 0;
    if (direccion == GRABA) return bien ? 0 : 1;
    if (!bien || estado < PRISMATICOS_INACTIVO || estado > PRISMATICOS_MIRANDO || peticionActiva > 1 ||
        enPasoMismaEscena > 1 || (estado != PRISMATICOS_INACTIVO && objetivo == nullptr)) {
        LimpiaCampos();
        Reinicia();
        return 1;
    }
    return 0;
}
