#include "Juego/Armas/Explosion.h"
#include "Juego/Comun/GrabaCargaReferencias.h"

#include <algorithm>
#include <memory>
#include <new>

#include "EngineGrafico/Efectos/GEEfectoImpacto.h"
#include "EngineGrafico/Efectos/GEEfectoSecuencia.h"
#include "EngineGrafico/Escena/GEMarcas.h"
#include "EngineGrafico/Grafico2D/GELibreriaGrafica.h"
#include "Juego/Animadores/AltasMundoEnCurso.h"
#include "Juego/Animadores/ServiciosAnimador.h"
#include "Juego/Armas/EfectoHumo.h"
#include "Juego/Armas/ExplosionesMundoEnCurso.h"
#include "Juego/Escenarios/GestoresMundoEnCurso.h"
#include "Juego/Geometria/FlagsPoligono.h"
#include "Juego/Geometria/PoligonoMapa.h"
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

// kind, debris pieces, smoke puffs, scorch mark, fire ring.
constexpr DatosEfectoExplosion TABLA_EFECTOS_EXPLOSION[NUM_TIPOS_EFECTO_EXPLOSION] = {
    {0, 0, 0, 0, 0}, {1, 4, 0, 1, 0},  {2, 5, 0, 1, 0}, {3, 8, 0, 0, 0}, {4, 8, 0, 0, 0},  {5, 8, 0, 1, 0},
    {6, 8, 0, 1, 0}, {7, 8, 30, 1, 0}, {8, 0, 8, 0, 0}, {9, 0, 4, 1, 1}, {10, 0, 0, 0, 0},
};

// The smoke of a blast: no spread, dark, 60 ticks.
constexpr int32_t DISPERSION_HUMO_EXPLOSION = 0;
constexpr int32_t HUMO_EXPLOSION_OSCURO = 1;
constexpr int32_t DURACION_HUMO_EXPLOSION = 60;
// Each fire of the ring feeds 5 flames.
constexpr int32_t LLAMAS_FUEGO_EXPLOSION = 5;

PiezaEfectoExplosion Impacto(const char* fogonazo, int32_t restos, uint8_t aditivo, float alzado)
{
    PiezaEfectoExplosion p;
    p.impacto = true;
    p.nombre = fogonazo;
    p.restos = restos;
    p.aditivo = aditivo;
    p.alzado = alzado;
    return p;
}

PiezaEfectoExplosion Secuencia(const char* nombre, float radio, uint32_t modo, float alzado)
{
    PiezaEfectoExplosion p;
    p.nombre = nombre;
    p.radio = radio;
    p.modo = modo;
    p.alzado = alzado;
    return p;
}

// One picture made and handed to the world's one-shot effects; one that cannot be made is deleted.
void CreaPieza(const PiezaEfectoExplosion& pieza, GEEscenarioEfectos* escena, const Vector3D& centro)
{
    const float p[3] = {centro.x, centro.y, centro.z + pieza.alzado};
    std::unique_ptr<GEEfecto> efecto;
    if (pieza.impacto) {
        auto impacto = std::unique_ptr<GEEfectoImpacto>(new (std::nothrow) GEEfectoImpacto);
        if (impacto == nullptr || impacto->Crea(escena, p, uint32_t(pieza.restos), RESTOS_EXPLOSION, pieza.nombre,
                                                FRAMES_FOGONAZO_EXPLOSION, pieza.aditivo) != 0)
            return;
        efecto = std::move(impacto);
    } else {
        auto secuencia = std::unique_ptr<GEEfectoSecuencia>(new (std::nothrow) GEEfectoSecuencia);
        if (secuencia == nullptr || secuencia->Crea(escena, p, pieza.nombre, pieza.radio, pieza.modo) != 0) return;
        efecto = std::move(secuencia);
    }
    // The world deletes what it cannot keep; without a world the effect stays ours and goes.
    if (AnadeEfectoGraficoMundoEnCurso(efecto.get())) efecto.release();
}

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

const DatosEfectoExplosion& GetDatosEfectoExplosion(int32_t tipo)
{
    return TABLA_EFECTOS_EXPLOSION[tipo >= 0 && tipo < NUM_TIPOS_EFECTO_EXPLOSION ? tipo : 0];
}

const FuegoExplosion FUEGOS_EXPLOSION[NUM_FUEGOS_EXPLOSION] = {
    {15.0f, 19.0f, 67, 35},  {6.0f, 7.0f, 101, 30},  {13.0f, 0.0f, 91, 70},   {0.0f, -10.0f, 114, 40},
    {4.0f, 6.0f, 127, 60},   {2.0f, 22.0f, 94, 30},  {-16.0f, 9.0f, 73, 55},  {-10.0f, -20.0f, 76, 45},
    {1.0f, -21.0f, 113, 45}, {-5.0f, -6.0f, 99, 35}, {-12.0f, 2.0f, 118, 55},
};

PlanEfectoExplosion PlanificaEfectoExplosion(int32_t tipo, uint8_t terreno, uint8_t terrenoGrafico)
{
    PlanEfectoExplosion plan;
    if (tipo < 0 || tipo >= NUM_TIPOS_EFECTO_EXPLOSION) return plan;
    const DatosEfectoExplosion& datos = GetDatosEfectoExplosion(tipo);
    // Nothing scorches under water.
    plan.quemadura = datos.quemadura != 0 && terreno != TERRENO_AGUA && terreno != TERRENO_SUBMARINO;
    plan.bocanadas = datos.bocanadas;
    plan.fuegos = datos.fuegos != 0;
    switch (terrenoGrafico) {
    case TERRENOGRAFICO_NIEVE:
    case TERRENOGRAFICO_HIELO:
        plan.piezas[plan.numPiezas++] = Impacto("ExplAdd", 0, 1, 0.0f);
        plan.piezas[plan.numPiezas++] = Secuencia("exp_hl", 50.0f, 1, 0.0f);
        break;
    case TERRENOGRAFICO_ORILLA:
        plan.piezas[plan.numPiezas++] = Secuencia("exp_pl", 50.0f, 1, 1.0f);
        plan.piezas[plan.numPiezas++] = Secuencia("JumpSplash", 30.0f, 5, 0.0f);
        break;
    case TERRENOGRAFICO_AGUA_PROFUNDA: plan.piezas[plan.numPiezas++] = Secuencia("JumpSplash", 30.0f, 5, 0.0f); break;
    default:
        plan.piezas[plan.numPiezas++] = Impacto("ExplSol", datos.restos, 0, 0.0f);
        plan.piezas[plan.numPiezas++] = Impacto("ExplAdd", 0, 1, 1.0f);
        break;
    }
    return plan;
}

void CreaEfectoExplosion(const Vector3D& centro, PoligonoMapa* poligono, int32_t tipo)
{
    if (poligono == nullptr) return;
    const PlanEfectoExplosion plan = PlanificaEfectoExplosion(tipo, poligono->tipoTerreno, poligono->terrenoGrafico);
    const int32_t escenario = GetEscenarioDePoligonoMundoEnCurso(poligono);
    GEEscenarioEfectos* escena = escenario >= 0 ? GetServiciosAnimador().GetEscenarioEfectos(escenario) : nullptr;
    if (escena != nullptr)
        for (int32_t i = 0; i < plan.numPiezas; ++i) CreaPieza(plan.piezas[i], escena, centro);
    if (plan.quemadura) {
        GELibreriaGrafica* libreria = LibreriaEfectos();
        const GEImagen* imagen = libreria != nullptr ? libreria->BuscaImagen(MARCA_EXPLOSION) : nullptr;
        GEMarcas* marcas = imagen != nullptr ? GetMarcasSueloMundoEnCurso(escenario) : nullptr;
        const float p[3] = {centro.x, centro.y, centro.z};
        if (marcas != nullptr) marcas->AnadeMarcaImagen(p, imagen, VIDA_MARCA_EXPLOSION);
    }
    if (plan.bocanadas > 0)
        CreaHumoMundo(escenario, centro, plan.bocanadas, DISPERSION_HUMO_EXPLOSION, HUMO_EXPLOSION_OSCURO,
                      DURACION_HUMO_EXPLOSION);
    if (!plan.fuegos) return;
    for (const FuegoExplosion& f : FUEGOS_EXPLOSION) {
        auto fuego = std::unique_ptr<ObjetoEfecto>(CreaObjetoEfecto("FUEGO"));
        auto* llamas = dynamic_cast<EfectoFuego*>(fuego.get());
        const Vector3D punto{centro.x + f.dx, centro.y + f.dy, centro.z};
        if (llamas == nullptr ||
            llamas->Inicia(escenario, punto, f.duracion, LLAMAS_FUEGO_EXPLOSION, f.parametro, Vector3D{}) != 0)
            continue;
        AnadeObjetoEfectoMundo(fuego.release());
    }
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
