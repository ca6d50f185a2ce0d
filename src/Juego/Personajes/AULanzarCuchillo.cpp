#include "Juego/Personajes/AULanzarCuchillo.h"

#include "Juego/Animadores/NombresAnimacion.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/ColocacionBicho.h"
#include "Juego/Bichos/Dummy.h"
#include "Juego/Bichos/EstadoLogico.h"
#include "Juego/Bichos/GestorPasajeros.h"
#include "Juego/Bichos/Objetos/ReglasObjetos.h"
#include "Juego/Bichos/ParametrosPersonaje.h"
#include "Juego/Bichos/ReproductorAnimacion.h"
#include "Juego/Bichos/SonidosMundo.h"
#include "Juego/Bichos/TablasAliados.h"
#include "Juego/Comun/GrabaCargaReferencias.h"
#include "Juego/Escenarios/GestoresMundoEnCurso.h"
#include "Juego/Geometria/PoligonoMapa.h"
#include "Juego/Mapa/DescImpacto.h"
#include "Juego/Navegacion/EstadosFisicos.h"
#include "Juego/Navegacion/EstadosMovimiento.h"
#include "Juego/Ordenes/Orden.h"
#include "Juego/Personajes/ComporUsuario.h"
#include "data/GrabaCarga.h"

namespace {

constexpr uint32_t SONIDO_CUCHILLO = CodigoCuatro("CUCH");
constexpr float VOLUMEN_CUCHILLO = 0.75f;
constexpr int32_t PLANTILLA_IMPACTO_CUCHILLO = 2;

int32_t EscenaDe(const PoligonoMapa* suelo) { return suelo != nullptr ? GetIndiceEscenarioPoligono(suelo) : -1; }

}  // namespace

void AULanzarCuchillo::LimpiaCampos()
{
    estado = LANZAMIENTO_QUIETO;
    objetivo = nullptr;
    dummy = nullptr;
    posicion = PosMundo{};
}

void AULanzarCuchillo::Aborta()
{
    if (IsConfigurada()) LimpiaCampos();
    AccionUsuario::Aborta();
}

int32_t AULanzarCuchillo::Configura(const NodoDatos* nodo)
{
    LimpiaCampos();
    AccionUsuario::Configura(nodo);
    return IsConfigurada() ? 0 : 1;
}

int32_t AULanzarCuchillo::GetAnimacion() const
{
    const bool agachado = bicho != nullptr && bicho->GetEstadoFisico() == FST_AGACHADO;
    return GetIndiceAnimacion(agachado ? "LANZAR_CUCHILLO_EN_TIERRA" : "LANZAR_CUCHILLO");
}

bool AULanzarCuchillo::ProcesaOrden(const Orden* orden)
{
    if (orden == nullptr || bicho == nullptr || compor == nullptr) return false;
    Bicho* nuevoObjetivo = nullptr;
    Dummy* nuevoDummy = nullptr;
    PosMundo nuevaPosicion;
    Vector3D punto{};
    bool hayObjetivo = false;
    switch (orden->tipo) {
    case V_LANZA_CUCHILLO_A_BICHO:
        if (const ParametrosBicho* p = orden->Get<ParametrosBicho>(); p != nullptr && p->bicho != nullptr) {
            nuevoObjetivo = p->bicho;
            punto = nuevoObjetivo->GetPosicion();
            hayObjetivo = true;
        }
        break;
    case V_LANZA_CUCHILLO_A_DUMMY:
        if (const ParametrosDummy* p = orden->Get<ParametrosDummy>(); p != nullptr && p->dummy != nullptr) {
            nuevoDummy = p->dummy;
            PoligonoMapa* suelo = nullptr;
            nuevoDummy->GetPosicion(punto, suelo);
            hayObjetivo = true;
        }
        break;
    case V_LANZA_CUCHILLO_A_POS:
        if (const ParametrosPunto* p = orden->Get<ParametrosPunto>()) {
            // Taken without looking at its polygon: a point without one throws nothing.
            nuevaPosicion = p->pos;
            punto = {p->pos.x, p->pos.y, p->pos.z};
            hayObjetivo = true;
        }
        break;
    default: return false;
    }
    compor->SetEnAccion(true);
    if (estado != LANZAMIENTO_QUIETO || !hayObjetivo || !bicho->TieneObjetoDeTipo(OBJ_CUCHILLO)) {
        // Refused: the throw in progress (or none) goes on as it was.
        RechazaOrden(bicho, VOZ_RECHAZO);
        if (estado == LANZAMIENTO_QUIETO) compor->SetEnAccion(false);
        return true;
    }
    objetivo = nuevoObjetivo;
    dummy = nuevoDummy;
    posicion = nuevaPosicion;
    compor->PonAnimacion(GetAnimacion());
    compor->EncararPunto(punto);
    AceptaOrden(bicho, VOZ_EMPEZAR);
    estado = LANZAMIENTO_EN_MANO;
    return true;
}

bool AULanzarCuchillo::IsMomentoLanzamiento()
{
    const int32_t animacion = GetAnimacion();
    if (compor->TieneMarcasAnimacion(animacion)) return compor->IsEnMarca(animacion, nullptr);
    if (animacion < 0 || !bicho->TieneAnimacion(animacion)) return true;
    return compor->GetEstadoAnimacion() == REPRODUCTOR_TERMINADO;
}

void AULanzarCuchillo::ColocaCuchillo(Bicho* cuchillo, Vector3D punto, PoligonoMapa* suelo, int32_t escena)
{
    if (suelo == nullptr) {
        punto = bicho->GetPosicion();
        suelo = bicho->GetPoligono();
    } else if (!IsPoligonoValidoParaBicho(suelo, bicho, compor->GetClaseMovilidad(), compor->GetOpcionesCamino(true))) {
        Vector3D valido{};
        PoligonoMapa* sueloValido = nullptr;
        if (BuscaPosicionValidaBicho(punto, suelo, bicho, &sueloValido, &valido, compor->GetClaseMovilidad(),
                                     compor->GetOpcionesCamino(true)) &&
            sueloValido != nullptr) {
            punto = valido;
            suelo = sueloValido;
        } else {
            punto = bicho->GetPosicion();
            suelo = bicho->GetPoligono();
        }
    }
    if (suelo != nullptr) punto.z = suelo->GetAlturaEn(punto.x, punto.y);
    bicho->SacaObjetoDeGrupo(cuchillo, punto.x, punto.y, punto.z, suelo, escena);
}

void AULanzarCuchillo::Alcanza(Bicho* cuchillo, Bicho* victima, const Vector3D& punto, PoligonoMapa* suelo,
                               int32_t escena)
{
    ReproduceSonidoNombrado(SONIDO_CUCHILLO, punto, EscenaDe(suelo), bicho->GetNombre(), VOLUMEN_CUCHILLO);
    if (victima == nullptr) {
        ColocaCuchillo(cuchillo, punto, suelo, escena);
        return;
    }
    DescImpacto descriptor;
    descriptor.Inicializa(PLANTILLA_IMPACTO_CUCHILLO);
    ImpactoBicho impacto;
    impacto.fuente = bicho;
    impacto.descriptor = &descriptor;
    const Vector3D& origen = bicho->GetPosicion();
    impacto.x = origen.x;
    impacto.y = origen.y;
    impacto.z = origen.z;
    impacto.poligono = bicho->GetPoligono();
    victima->RecibeEvento(EVENTO_IMPACTO, &impacto);
    // A victim riding in a cabin: the knife lands at its place there.
    Vector3D destino = victima->GetPosicion();
    PoligonoMapa* sueloDestino = victima->GetPoligono();
    Bicho* vehiculo = victima->GetVehiculo();
    if (vehiculo != nullptr && vehiculo->GetHabitaculo() != nullptr) {
        Vector3D plaza{};
        PoligonoMapa* sueloPlaza = nullptr;
        if (GetServiciosPasajeros().GetPosicionPasajero(vehiculo->GetHabitaculo(), victima, plaza, sueloPlaza)) {
            destino = plaza;
            sueloDestino = sueloPlaza;
        }
    }
    ColocaCuchillo(cuchillo, destino, sueloDestino, escena);
}

void AULanzarCuchillo::Lanza()
{
    Bicho* cuchillo = bicho->BuscaObjetoDeTipo(OBJ_CUCHILLO);
    if (cuchillo == nullptr) return;
    if (dummy != nullptr) {
        Vector3D punto{};
        PoligonoMapa* suelo = nullptr;
        dummy->GetPosicion(punto, suelo);
        Bicho* dueno = dummy->dueno;
        if (dueno == nullptr) return;
        Alcanza(cuchillo, dueno, punto, suelo, dueno->GetEscenario());
    } else if (objetivo != nullptr) {
        Alcanza(cuchillo, objetivo, objetivo->GetPosicion(), objetivo->GetPoligono(), objetivo->GetEscenario());
    } else if (posicion.poligono != nullptr) {
        const Vector3D punto{posicion.x, posicion.y, posicion.z};
        const int32_t escena = EscenaDe(posicion.poligono);
        ReproduceSonidoNombrado(SONIDO_CUCHILLO, punto, escena, bicho->GetNombre(), VOLUMEN_CUCHILLO);
        bicho->SacaObjetoDeGrupo(cuchillo, punto.x, punto.y, punto.z, posicion.poligono, escena);
    }
}

void AULanzarCuchillo::Paso()
{
    if (bicho != nullptr && compor != nullptr) {
        if (estado == LANZAMIENTO_EN_MANO) {
            if (IsMomentoLanzamiento()) {
                Lanza();
                estado = LANZAMIENTO_LANZADO;
            }
        } else if (estado == LANZAMIENTO_LANZADO) {
            // The animation has run out and the turn is over (done, or given up).
            if (compor->GetEstadoAnimacion() == REPRODUCTOR_TERMINADO && compor->GetEstadoMovimiento() != GM_EN_CURSO)
                Finaliza(FIN_PROPIO);
        }
    }
    Limpia();
}

void AULanzarCuchillo::Finaliza(int32_t motivo)
{
    if (bicho == nullptr || compor == nullptr) {
        estado = LANZAMIENTO_QUIETO;
        return;
    }
    if (estado == LANZAMIENTO_EN_MANO) Lanza();
    if (motivo != FIN_MUERTE) compor->ParaAnimacion();
    estado = LANZAMIENTO_QUIETO;
    const EstadoLogico* logico = bicho->GetEstadoLogico();
    if (logico == nullptr || logico->GetEstado() != EL_AGACHADO) compor->SetEnAccion(false);
}

int32_t AULanzarCuchillo::EntregaResultado(ParametrosPersonaje* parametros)
{
    const int32_t entregado = AccionUsuario::EntregaResultado(parametros);
    if (parametros == nullptr || bicho == nullptr) return entregado;
    parametros->numCuchillos = bicho->CuentaObjetosDeTipo(OBJ_CUCHILLO);
    if (parametros->numCuchillos != 0) parametros->accionesPosibles1 |= BIT_CUCHILLO;
    return entregado;
}

int32_t AULanzarCuchillo::Serializa(int32_t direccion, FlujoGrabaCarga* flujo)
{
    if (direccion == CARGA) LimpiaCampos();
    if (AccionUsuario::Serializa(direccion, flujo) != 0) return 1;
    if (!IsConfigurada()) return 0;
    Vector3D punto{posicion.x, posicion.y, posicion.z};
    PoligonoMapa* suelo = posicion.poligono;
    if (GrabaCargaValor(direccion, &estado, flujo) != 0 || GrabaCargaPosMundo(direccion, &punto, &suelo, flujo) != 0 ||
        GrabaCargaBicho(direccion, &objetivo, flujo) != 0 || GrabaCargaPunteroDummy(direccion, &dummy, flujo) != 0 ||
        estado < LANZAMIENTO_QUIETO || estado > LANZAMIENTO_LANZADO) {
        LimpiaCampos();
        Aborta();
        return 1;
    }
    posicion = {punto.x, punto.y, punto.z, suelo};
    return 0;
}
