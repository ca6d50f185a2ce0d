#include "Juego/Motores/PeticionCamino.h"

#include <new>
#include <vector>

#include "Juego/Bichos/Bicho.h"
#include "Juego/Geometria/SueloMundo.h"
#include "Juego/Mapa/DescripcionFachada.h"
#include "Juego/Mapa/ServiciosFachada.h"
#include "Juego/Motores/BuscaCaminoGrafo.h"
#include "Juego/Motores/EnderezaRutaFachada.h"
#include "Juego/Motores/PoolRanuras.h"
#include "Juego/Navegacion/EstadosFisicos.h"
#include "Juego/Navegacion/Motor.h"
#include "Juego/Comun/GrabaCargaReferencias.h"
#include "Juego/Comun/MundoGrabaComun.h"

namespace {

PoolRanuras<PeticionCamino> s_pool;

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
        ruta == nullptr || bicho->GetEstadoFisico() != FST_ENFACHADA)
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
    // Only a climber on a facade, or changing facade, is moved along it.
    const int32_t fisico = bicho != nullptr ? bicho->GetEstadoFisico() : 0;
    if (posicion == nullptr || fachada == nullptr || actual == nullptr || motor == nullptr || !(velocidad > 0.0f) ||
        !vinculada || ruta == nullptr || (fisico != FST_CAMBIANDO_DE_FACHADA && fisico != FST_ENFACHADA))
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
    if (Inicia(actual, fachada, fin, velocidad, objeto == nullptr, accion, objeto) != 0) return falla();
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

namespace {

// The least bytes a saved step takes: the facade's index and 25 bytes.
constexpr uint32_t BYTES_PASO_FACHADA = 29;

int32_t GrabaPunto(int32_t d, float (&v)[3], FlujoGrabaCarga* f)
{
    return GrabaCargaValor(d, &v[0], f) || GrabaCargaValor(d, &v[1], f) || GrabaCargaValor(d, &v[2], f);
}

int32_t GrabaFachada(int32_t d, DescripcionFachada*& fachada, FlujoGrabaCarga* f)
{
    if (d == CARGA) fachada = nullptr;
    return GrabaCargaPunteroDescripcionFachada(d, &fachada, f);
}

int32_t GrabaRutaFachada(int32_t d, RutaFachada& r, FlujoGrabaCarga* f)
{
    bool config = r.configurada != 0;
    if (GrabaCargaValor(d, &config, f)) return 1;
    r.configurada = config ? 1 : 0;
    if (!r.configurada) return 0;
    int32_t numPasos = r.GetNumPasos();
    bool presentes = !r.pasos.empty();
    if (GrabaCargaValor(d, &r.escenario, f) || GrabaFachada(d, r.fachadaInicio, f) || GrabaPunto(d, r.inicio, f) ||
        GrabaPunto(d, r.fin, f) || mundo_graba::Cuenta(d, numPasos, BYTES_PASO_FACHADA, f) ||
        mundo_graba::Presencia(d, presentes, f))
        return 1;
    if (d == CARGA) {
        if (presentes != (numPasos > 0)) return 1;
        r.pasos.assign(size_t(numPasos), PasoFachada());
    }
    for (PasoFachada& p : r.pasos)
        if (GrabaFachada(d, p.fachada, f) || GrabaCargaValor(d, &p.lado, f) || GrabaPunto(d, p.cruce, f) ||
            GrabaPunto(d, p.puntoNueva, f))
            return 1;
    return 0;
}

}  // namespace

int32_t PeticionCamino::Graba(int32_t d, FlujoGrabaCarga* f)
{
    if (d == CARGA) {
        ruta.reset();
        seguidor = SeguidorFachada();
        bicho = nullptr;
        objetoFinal = nullptr;
        configurada = vinculada = enPool = iniciada = accionEnCurso = 0;
        estado = 0;
        indicePool = -1;
        accionFinal = SIN_ACCION;
    }
    bool config = configurada != 0;
    if (GrabaCargaValor(d, &config, f)) return 1;
    configurada = config ? 1 : 0;
    if (!configurada) return 0;
    bool conRuta = ruta != nullptr;
    bool conSeguidor = true;
    bool bien = GrabaCargaValor(d, &vinculada, f) == 0 && GrabaCargaValor(d, &estado, f) == 0 &&
                GrabaCargaValor(d, &enPool, f) == 0 && GrabaCargaValor(d, &indicePool, f) == 0 &&
                GrabaCargaValor(d, &iniciada, f) == 0 && GrabaCargaValor(d, &accionEnCurso, f) == 0 &&
                GrabaCargaValor(d, &accionFinal, f) == 0 && mundo_graba::Presencia(d, conRuta, f) == 0;
    if (bien && conRuta) {
        if (d == CARGA) ruta.reset(new (std::nothrow) RutaFachada);
        bien = ruta != nullptr && GrabaRutaFachada(d, *ruta, f) == 0;
    }
    bien = bien && mundo_graba::Presencia(d, conSeguidor, f) == 0 &&
           (!conSeguidor || seguidor.Graba(d, f, ruta.get()) == 0);
    // The end element's object: the fence by its bicho, the gutter by its cable.
    if (bien && accionFinal == ACCION_VALLA) {
        Bicho* valla = static_cast<Bicho*>(objetoFinal);
        bien = GrabaCargaBicho(d, &valla, f) == 0;
        objetoFinal = valla;
    } else if (bien && accionFinal == ACCION_PALO) {
        Cable* palo = static_cast<Cable*>(objetoFinal);
        bien = GrabaCargaPunteroCable(d, &palo, f) == 0;
        objetoFinal = palo;
    }
    if (d == GRABA) return bien ? 0 : 1;
    if (bien && accionFinal >= SIN_ACCION && accionFinal <= ACCION_SALIDA) {
        bicho = vinculada ? seguidor.GetBicho() : nullptr;
        vinculada = bicho != nullptr ? 1 : 0;
        return 0;
    }
    ruta.reset();
    seguidor = SeguidorFachada();
    bicho = nullptr;
    objetoFinal = nullptr;
    configurada = vinculada = 0;
    return 1;
}

int32_t CreaPoolPeticionesCamino(int32_t capacidad) { return s_pool.Crea(capacidad, 1); }

void LiberaPoolPeticionesCamino() { s_pool.Libera(); }

int32_t CreaPeticionCamino(PeticionCamino*& peticion)
{
    int32_t indice = -1;
    peticion = s_pool.Nuevo(indice);
    if (peticion == nullptr) return 1;
    peticion->enPool = 1;
    peticion->indicePool = indice;
    return 0;
}

void LiberaPeticionCamino(PeticionCamino*& peticion)
{
    if (peticion == nullptr) return;
    const int32_t i = s_pool.Busca(peticion);
    if (i < 0)
        s_pool.LiberaSuelto(peticion);
    else if (PeticionCamino* movida = s_pool.Quita(i))
        movida->indicePool = i;
    peticion = nullptr;
}

int32_t PonPeticionEnPool(int32_t indice, PeticionCamino* peticion)
{
    if (s_pool.Pon(indice, peticion) != 0) return 1;
    peticion->enPool = 1;
    peticion->indicePool = indice;
    return 0;
}

int32_t DevuelvePeticionAlPool(PeticionCamino* peticion)
{
    const int32_t slot = peticion != nullptr ? s_pool.PonOLibre(peticion->indicePool, peticion) : -1;
    if (slot < 0) return 1;
    peticion->enPool = 1;
    peticion->indicePool = slot;
    return 0;
}

int32_t GetNumPeticionesCamino() { return s_pool.GetCuenta(); }

int32_t GetNumPeticionesCaminoSueltas() { return s_pool.GetNumSueltos(); }

PeticionCamino* GetPeticionCamino(int32_t indice) { return s_pool.Get(indice); }
