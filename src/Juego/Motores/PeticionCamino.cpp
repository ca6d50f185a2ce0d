#include "Juego/Motores/PeticionCamino.h"

#include <new>
#include <vector>

#include "Juego/Bichos/Bicho.h"
#include "Juego/Geometria/SueloMundo.h"
#include "Juego/Mapa/DescripcionFachada.h"
#include "Juego/Mapa/ServiciosFachada.h"
#include "Juego/Motores/BuscaCaminoGrafo.h"
#include "Juego/Motores/EnderezaRutaFachada.h"
#include "Juego/Navegacion/Motor.h"

namespace {

struct PoolPeticiones {
    std::vector<std::unique_ptr<PeticionCamino>> peticiones;
    int32_t capacidad = 0;
    uint8_t creado = 0;
};

PoolPeticiones s_pool;

}  // namespace

int32_t PeticionCamino::Inicializa()
{
    Libera();
    ruta.reset(new (std::nothrow) RutaFachada);
    if (ruta == nullptr) return 1;
    ruta->Reinicia();
    configurada = 1;
    return 0;
}

int32_t PeticionCamino::SetBicho(Bicho* nuevo)
{
    if (!configurada || nuevo == nullptr || seguidor.SetBicho(nuevo) != 0) return 1;
    bicho = nuevo;
    vinculada = 1;
    return 0;
}

bool PeticionCamino::QuitaBicho()
{
    const bool habia = vinculada != 0;
    bicho = nullptr;
    vinculada = 0;
    return habia;
}

void PeticionCamino::Detiene()
{
    seguidor.Detiene();
    estado = seguidor.GetEstado();
    iniciada = 0;
    accionEnCurso = 0;
    accionFinal = SIN_ACCION;
    objetoFinal = nullptr;
    if (ruta != nullptr) ruta->Reinicia();
}

void PeticionCamino::Libera()
{
    Detiene();
    ruta.reset();
    configurada = 0;
}

int32_t PeticionCamino::Inicia(DescripcionFachada* actual, DescripcionFachada* destino, const float fin[3],
                               float velocidad, bool busca, int32_t accion, void* objeto)
{
    ruta->Reinicia();
    const Vector3D p = bicho->GetPosicion();
    const float desde[3] = {p.x, p.y, p.z};
    if (busca) {
        if (BuscaCaminoGrafo::Busca(desde, actual, fin, destino, ruta.get()) != 0 ||
            EnderezaRutaFachada(ruta.get()) != 0)
            return 1;
    } else {
        ruta->escenario = actual->escenario;
        ruta->fachadaInicio = actual;
        for (int32_t i = 0; i < 3; ++i) ruta->inicio[i] = desde[i], ruta->fin[i] = fin[i];
    }
    seguidor.SetVelocidad(velocidad);
    seguidor.SetRuta(ruta.get());
    if (seguidor.Inicia() != 0) return 1;
    estado = seguidor.GetEstado();
    iniciada = 1;
    accionEnCurso = 0;
    accionFinal = accion;
    objetoFinal = objeto;
    return 0;
}

int32_t PeticionCamino::CalculaEnFachada(const float posicion[3], DescripcionFachada* fachada, float velocidad)
{
    Motor* motor = bicho != nullptr ? bicho->GetMotor() : nullptr;
    if (motor != nullptr && motor->IsPegandoseAFachada()) motor->ParaSinAnimacion();
    DescripcionFachada* actual = bicho != nullptr ? GetServiciosFachada().GetFachadaBicho(bicho) : nullptr;
    if (posicion == nullptr || actual == nullptr || fachada == nullptr || !(velocidad > 0.0f) || !vinculada ||
        ruta == nullptr || bicho->GetTipoCompor() != TIPO_COMPOR_ESCALADOR_FACHADAS)
        return 1;
    float fin[3];
    int32_t accion = SIN_ACCION;
    void* objeto = nullptr;
    fachada->GetAccionFinal(bicho, posicion, fin, &accion, &objeto, 0);
    if (objeto == nullptr && accion != ACCION_SALIDA) return 1;
    return Inicia(actual, fachada, fin, velocidad, true, accion, objeto);
}

int32_t PeticionCamino::CalculaEnFachadaActual(const float posicion[3], float velocidad)
{
    DescripcionFachada* actual = bicho != nullptr ? GetServiciosFachada().GetFachadaBicho(bicho) : nullptr;
    return CalculaEnFachada(posicion, actual, velocidad);
}

int32_t PeticionCamino::Calcula(const float posicion[3], DescripcionFachada* fachada, float velocidad,
                                uint32_t opciones)
{
    const auto falla = [this] {
        seguidor.Detiene();
        seguidor.SetEstado(SeguidorFachada::BLOQUEADO);
        estado = SeguidorFachada::BLOQUEADO;
        return 1;
    };
    Motor* motor = bicho != nullptr ? bicho->GetMotor() : nullptr;
    DescripcionFachada* actual = bicho != nullptr ? GetServiciosFachada().GetFachadaBicho(bicho) : nullptr;
    const int32_t tipo = bicho != nullptr ? bicho->GetTipoCompor() : 0;
    if (posicion == nullptr || fachada == nullptr || actual == nullptr || motor == nullptr || !(velocidad > 0.0f) ||
        !vinculada || ruta == nullptr ||
        (tipo != TIPO_COMPOR_ESCALADOR_FACHADAS && tipo != TIPO_COMPOR_ESCALADOR_FACHADAS_B))
        return falla();
    if (GetPoligonoBajoPuntoMundo(fachada->escenario, Vector3D{posicion[0], posicion[1], posicion[2]}) == nullptr)
        return falla();
    if (fachada == actual)
        motor->FachadaAceleraAnimacion();
    else
        motor->FachadaRestauraAnimacion();
    float fin[3];
    int32_t accion = SIN_ACCION;
    void* objeto = nullptr;
    fachada->GetAccionFinal(bicho, posicion, fin, &accion, &objeto, opciones & 1u);
    if (Inicia(actual, fachada, fin, velocidad, objeto == nullptr, accion, objeto) != 0)
        return falla();
    return 0;
}

void PeticionCamino::Actualiza()
{
    Motor* motor = bicho != nullptr ? bicho->GetMotor() : nullptr;
    if (accionEnCurso) {
        const int32_t m = motor != nullptr ? motor->GetEstadoMovimiento() : SeguidorFachada::BLOQUEADO;
        if (m == SeguidorFachada::LLEGADO || m == SeguidorFachada::BLOQUEADO) {
            seguidor.SetEstado(m);
            accionEnCurso = 0;
        }
        estado = seguidor.GetEstado();
        return;
    }
    seguidor.Actualiza();
    estado = seguidor.GetEstado();
    if (estado != SeguidorFachada::MOVIENDO) iniciada = 0;
    if (estado == SeguidorFachada::LLEGADO && motor != nullptr &&
        (accionFinal == ACCION_SALIDA || objetoFinal != nullptr)) {
        if (accionFinal == ACCION_VALLA)
            motor->FachadaEncaramarseAValla(static_cast<Bicho*>(objetoFinal));
        else if (accionFinal == ACCION_PALO)
            motor->FachadaPasaAPalo(static_cast<Cable*>(objetoFinal));
        else if (accionFinal == ACCION_SALIDA)
            motor->FachadaSalPorArriba();
        accionEnCurso = 1;
        // Run once: the action's own end is watched from now on.
        accionFinal = SIN_ACCION;
        objetoFinal = nullptr;
    } else if (estado == SeguidorFachada::BLOQUEADO) {
        objetoFinal = nullptr;
    }
}

int32_t CreaPoolPeticionesCamino(int32_t capacidad)
{
    LiberaPoolPeticionesCamino();
    if (capacidad <= 0) return 1;
    try {
        s_pool.peticiones.reserve(size_t(capacidad));
    } catch (const std::bad_alloc&) {
        return 1;
    }
    s_pool.capacidad = capacidad;
    s_pool.creado = 1;
    return 0;
}

void LiberaPoolPeticionesCamino() { s_pool = PoolPeticiones(); }

int32_t CreaPeticionCamino(PeticionCamino*& peticion)
{
    peticion = nullptr;
    if (!s_pool.creado || GetNumPeticionesCamino() >= s_pool.capacidad) return 1;
    std::unique_ptr<PeticionCamino> nueva(new (std::nothrow) PeticionCamino);
    if (nueva == nullptr) return 1;
    nueva->enPool = 1;
    nueva->indicePool = GetNumPeticionesCamino();
    peticion = nueva.get();
    s_pool.peticiones.push_back(std::move(nueva));
    return 0;
}

void LiberaPeticionCamino(PeticionCamino*& peticion)
{
    if (peticion == nullptr) return;
    const int32_t i = peticion->indicePool;
    if (peticion->enPool && i >= 0 && i < GetNumPeticionesCamino() && s_pool.peticiones[size_t(i)].get() == peticion) {
        std::swap(s_pool.peticiones[size_t(i)], s_pool.peticiones.back());
        s_pool.peticiones[size_t(i)]->indicePool = i;
        s_pool.peticiones.pop_back();
    }
    peticion = nullptr;
}

void PonPeticionEnPool(int32_t indice, PeticionCamino* peticion)
{
    if (peticion == nullptr || indice < 0 || indice >= s_pool.capacidad) return;
    for (auto& p : s_pool.peticiones)
        if (p.get() == peticion) return;
    if (indice >= GetNumPeticionesCamino()) s_pool.peticiones.resize(size_t(indice) + 1);
    if (s_pool.peticiones[size_t(indice)] != nullptr) return;
    s_pool.peticiones[size_t(indice)].reset(peticion);
    peticion->enPool = 1;
    peticion->indicePool = indice;
}

int32_t GetNumPeticionesCamino() { return int32_t(s_pool.peticiones.size()); }

PeticionCamino* GetPeticionCamino(int32_t indice)
{
    return indice >= 0 && indice < GetNumPeticionesCamino() ? s_pool.peticiones[size_t(indice)].get() : nullptr;
}
