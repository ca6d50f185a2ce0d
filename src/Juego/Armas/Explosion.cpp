#include "Juego/Armas/Explosion.h"
#include "Juego/Comun/GrabaCargaReferencias.h"

#include <algorithm>

#include "data/FlujoGrabaCarga.h"
#include "data/GrabaCarga.h"

namespace {

// kind, initial radius, maximum radius, vertical reach, growth, duration, power. Kind 4 is the
// hand grenade, whose maximum radius the world takes from the global parameters.
constexpr DatosExplosion TABLA_EXPLOSIONES[NUM_TIPOS_EXPLOSION] = {
    {0, 0.0f, 20.0f, 20.0f, 10.0f, 11, 0}, {1, 0.0f, 20.0f, 20.0f, 10.0f, 11, 1},
    {2, 20.0f, 20.0f, 0.0f, 10.0f, 11, 1}, {3, 0.0f, 200.0f, 50.0f, 20.0f, 11, 2},
    {4, 0.0f, 95.0f, 60.0f, 20.0f, 6, 1},  {5, 0.0f, 95.0f, 60.0f, 20.0f, 6, 2},
    {6, 0.0f, 95.0f, 60.0f, 20.0f, 6, 2},  {7, 0.0f, 95.0f, 60.0f, 20.0f, 6, 1},
    {8, 0.0f, 0.0f, 0.0f, 0.0f, 0, 0},
};

// The smallest saved creature reference: the count word of an empty name.
constexpr uint64_t TAM_MINIMO_BICHO = 4;

// A creature reference in the form of `GrabaCargaPunteroBicho`, whose load fails when a name was
// saved and no creature of that name exists.
int32_t GrabaCargaBichoResuelto(int32_t direccion, Bicho** bicho, FlujoGrabaCarga* flujo)
{
    if (direccion) return GrabaCargaPunteroBicho(direccion, bicho, flujo);
    char nombre[32] = {};
    if (GrabaCargaNombre(CARGA, nombre, flujo)) return 1;
    *bicho = nullptr;
    if (nombre[0] == '\0') return 0;
    MundoGrabaCarga* mundo = GetMundoGrabaCarga();
    *bicho = mundo ? mundo->BuscaBicho(nombre) : nullptr;
    return *bicho ? 0 : 1;
}

}  // namespace

const DatosExplosion& GetDatosExplosion(int32_t tipo)
{
    return TABLA_EXPLOSIONES[tipo >= 0 && tipo < NUM_TIPOS_EXPLOSION ? tipo : NUM_TIPOS_EXPLOSION - 1];
}

Explosion::Explosion() { golpeados.reserve(8); }

int32_t Explosion::Inicia(const float centro[3], PoligonoMapa* poligono, float radio, float nuevoRadioMaximo,
                          float semialtura, float nuevoCrecimiento, int32_t nuevaDuracion, int32_t tipo, Bicho* autor)
{
    parte.radio = radio;
    parte.semialtura = semialtura;
    parte.x = centro[0];
    parte.y = centro[1];
    parte.z = centro[2];
    parte.poligono = poligono;
    parte.autor = autor;
    parte.tipo = tipo;
    radioMaximo = nuevoRadioMaximo;
    crecimiento = nuevoCrecimiento;
    duracion = nuevaDuracion;
    ticks = 0;
    configurada = 1;
    return 0;
}

void Explosion::Actualiza()
{
    if (ticks >= duracion) return;
    ++ticks;
    parte.radio = std::min(parte.radio + crecimiento, radioMaximo);
}

bool Explosion::IsGolpeado(const Bicho* bicho) const
{
    return std::find(golpeados.begin(), golpeados.end(), bicho) != golpeados.end();
}

void Explosion::AnadeGolpeado(Bicho* bicho) { golpeados.push_back(bicho); }

void Explosion::OlvidaBicho(const Bicho* bicho)
{
    std::erase(golpeados, bicho);
    if (parte.autor == bicho) parte.autor = nullptr;
}

int32_t Explosion::Serializa(int32_t guardando, FlujoGrabaCarga* flujo)
{
    if (!guardando) {
        const int32_t r = Carga(flujo);
        if (r != 0) {
            configurada = 0;
            golpeados.clear();
        }
        return r;
    }
    if (GrabaCargaValor(GRABA, &configurada, flujo)) return 1;
    if (!configurada) return 0;
    int32_t cuenta = int32_t(golpeados.size());
    if (GrabaCargaValor(GRABA, &parte.radio, flujo) || GrabaCargaValor(GRABA, &parte.semialtura, flujo) ||
        GrabaCargaValor(GRABA, &parte.x, flujo) || GrabaCargaValor(GRABA, &parte.y, flujo) ||
        GrabaCargaValor(GRABA, &parte.z, flujo) || GrabaCargaPunteroPoligono(GRABA, &parte.poligono, flujo) ||
        GrabaCargaBichoResuelto(GRABA, &parte.autor, flujo) || GrabaCargaValor(GRABA, &parte.tipo, flujo) ||
        GrabaCargaValor(GRABA, &radioMaximo, flujo) || GrabaCargaValor(GRABA, &crecimiento, flujo) ||
        GrabaCargaValor(GRABA, &duracion, flujo) || GrabaCargaValor(GRABA, &ticks, flujo) ||
        GrabaCargaValor(GRABA, &cuenta, flujo))
        return 1;
    for (Bicho* b : golpeados)
        if (GrabaCargaBichoResuelto(GRABA, &b, flujo)) return 1;
    return 0;
}

int32_t Explosion::Carga(FlujoGrabaCarga* flujo)
{
    configurada = 0;
    golpeados.clear();
    uint8_t leida = 0;
    if (GrabaCargaValor(CARGA, &leida, flujo)) return 1;
    if (!leida) return 0;
    ParteExplosion p;
    float maximo = 0.0f, paso = 0.0f;
    int32_t vida = 0, contados = 0, cuenta = 0;
    if (GrabaCargaValor(CARGA, &p.radio, flujo) || GrabaCargaValor(CARGA, &p.semialtura, flujo) ||
        GrabaCargaValor(CARGA, &p.x, flujo) || GrabaCargaValor(CARGA, &p.y, flujo) ||
        GrabaCargaValor(CARGA, &p.z, flujo) || GrabaCargaPunteroPoligono(CARGA, &p.poligono, flujo) ||
        p.poligono == nullptr || GrabaCargaBichoResuelto(CARGA, &p.autor, flujo) ||
        GrabaCargaValor(CARGA, &p.tipo, flujo) || GrabaCargaValor(CARGA, &maximo, flujo) ||
        GrabaCargaValor(CARGA, &paso, flujo) || GrabaCargaValor(CARGA, &vida, flujo) ||
        GrabaCargaValor(CARGA, &contados, flujo) || GrabaCargaValor(CARGA, &cuenta, flujo))
        return 1;
    // A count the bytes left cannot hold, and a count of ticks that could never reach the
    // duration (the explosion would never end), are refused.
    if (cuenta < 0 || uint64_t(cuenta) > flujo->GetRestantes() / TAM_MINIMO_BICHO) return 1;
    if (vida < 0 || contados < 0 || contados > vida) return 1;
    // A kind outside the table would be read as another kind's row by the detectors.
    if (p.tipo < 0 || p.tipo >= NUM_TIPOS_EXPLOSION) return 1;
    std::vector<Bicho*> leidos;
    leidos.reserve(size_t(cuenta));
    for (int32_t i = 0; i < cuenta; ++i) {
        Bicho* b = nullptr;
        if (GrabaCargaBichoResuelto(CARGA, &b, flujo) || b == nullptr) return 1;
        leidos.push_back(b);
    }
    parte = p;
    radioMaximo = maximo;
    crecimiento = paso;
    duracion = vida;
    ticks = contados;
    golpeados = std::move(leidos);
    configurada = 1;
    return 0;
}
