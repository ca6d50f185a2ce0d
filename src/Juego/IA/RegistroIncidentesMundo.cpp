#include "Juego/IA/RegistroIncidentesMundo.h"

#include <new>

#include "Juego/Bichos/Bicho.h"
#include "Juego/Mundo/Mundo.h"
#include "Juego/Script/RegistroEstimulos.h"

namespace {

RegistroEstimulos* RegistroEnCurso()
{
    return g_Mundo != nullptr ? g_Mundo->Gestores().GetRegistroEstimulos().get() : nullptr;
}

}  // namespace

bool RegistroIncidentesMundo::Registra(Bicho* bicho, uint8_t valor, const Descripcion& d, int32_t maximo,
                                       int32_t& entrada, int32_t& hueco)
{
    RegistroEstimulos* registro = RegistroEnCurso();
    if (registro == nullptr || bicho == nullptr) return false;
    PeticionAtencion peticion;
    peticion.tipo = d.tipo;
    peticion.posicion = d.posicion.posicion;
    peticion.poligono = d.posicion.poligono;
    peticion.tick = d.tick;
    // The heard noise names the stimulus: soldiers hearing the same noise on the same tick share a
    // group.
    peticion.estimulo = d.palabra;
    peticion.ruido.radioCuadrado = d.ruido.radioCuadrado;
    peticion.ruido.posicion = d.ruido.posicion.posicion;
    peticion.ruido.poligono = d.ruido.posicion.poligono;
    peticion.ruido.fuente = d.ruido.fuente.Get();
    int32_t grupo = -1, libre = -1;
    if (!registro->Anade(bicho, valor, peticion, maximo, grupo, libre)) return false;
    try {
        if (aperturas.size() <= size_t(grupo)) aperturas.resize(size_t(grupo) + 1);
    } catch (const std::bad_alloc&) {
        registro->Quita(grupo, libre);
        return false;
    }
    Apertura& a = aperturas[size_t(grupo)];
    // The first member opened the group (or took a cleared one): its description is the group's.
    if (registro->GetGrupos()[size_t(grupo)].cuenta == 1 || a.registro != registro) {
        a.descripcion = d;
        a.descripcion.objeto = nullptr;
        a.objeto.Enlaza(d.objeto);
        a.registro = registro;
    }
    entrada = grupo;
    hueco = libre;
    return true;
}

int32_t RegistroIncidentesMundo::Consulta(int32_t entrada, int32_t hueco, Descripcion& d)
{
    RegistroEstimulos* registro = RegistroEnCurso();
    if (registro == nullptr || entrada < 0 || size_t(entrada) >= aperturas.size())
        return RegistroEstimulos::SIN_DECIDIR;
    const Apertura& a = aperturas[size_t(entrada)];
    // A group opened in another world's register (before a load) answers nothing.
    if (a.registro != registro) return RegistroEstimulos::SIN_DECIDIR;
    PeticionAtencion peticion;
    const int32_t eleccion = registro->GetEstado(entrada, hueco, peticion);
    d = a.descripcion;
    d.objeto = a.objeto.Get();
    return eleccion;
}

void RegistroIncidentesMundo::Baja(int32_t entrada, int32_t hueco)
{
    if (RegistroEstimulos* registro = RegistroEnCurso()) registro->Quita(entrada, hueco);
}
