// What the world's queries and forwarders ask of members whose classes belong to parts of the game
// built elsewhere: the names of cables and walls and the identifiers of facade descriptions, the
// witness marker and the vision-cone target and the destruction managers (the event scripts are
// the world's own list, started directly). Each
// part hands its face over (`Pon...`); while a face is missing, the operations that need it give
// their neutral answer (null, 0, -1) and change nothing.
#pragma once

#include <cstdint>

class Bicho;
class Cable;
class DescImpacto;
class DescripcionFachada;
class Explosion;
class GestorDestrozosGraficos;
class GestorDestrozosLogicos;
class GestorMarcadores;
class ParedGolpeableDatos;
class PoligonoMapa;
class Testigo;

class CaraObjetosMundo {
public:
    virtual ~CaraObjetosMundo() = default;
    virtual const char* GetNombreCable(const Cable* cable) = 0;
    virtual int32_t GetIdFachada(const DescripcionFachada* descripcion) = 0;
    virtual const char* GetNombrePared(const ParedGolpeableDatos* pared) = 0;
};

// The witness marker (`Testigo`) and the target of the shown vision cone (the world's
// `gestorMarcadores`).
class CaraMarcadores {
public:
    virtual ~CaraMarcadores() = default;
    virtual void Muestra(Testigo* testigo) = 0;
    virtual int32_t Coloca(Testigo* testigo, const float posicion[3], PoligonoMapa* poligono) = 0;
    virtual void AnadeTestigo(Testigo* testigo, Bicho* bicho) = 0;
    virtual int32_t Oculta(Testigo* testigo) = 0;
    virtual void Suspende(GestorMarcadores* cono) = 0;
    virtual void Fija(GestorMarcadores* cono, Bicho* bicho, int32_t prioridad) = 0;
    virtual void FijaSiMayor(GestorMarcadores* cono, Bicho* bicho, int32_t prioridad) = 0;
    virtual void QuitaCandidato(GestorMarcadores* cono, Bicho* bicho) = 0;
    virtual void SetAutomatico(GestorMarcadores* cono, uint8_t valor) = 0;
};

class CaraDestrozos {
public:
    virtual ~CaraDestrozos() = default;
    virtual void AplicaLogico(GestorDestrozosLogicos* gestor, int32_t paso) = 0;
    virtual void AplicaGrafico(GestorDestrozosGraficos* gestor, int32_t paso) = 0;
};

void PonCaraObjetosMundo(CaraObjetosMundo* cara);
CaraObjetosMundo* GetCaraObjetosMundo();
void PonCaraMarcadores(CaraMarcadores* cara);
CaraMarcadores* GetCaraMarcadores();
void PonCaraDestrozos(CaraDestrozos* cara);
CaraDestrozos* GetCaraDestrozos();

// The event an explosion sends to a bicho it hits, and its parameter block.
constexpr int32_t EVENTO_EXPLOSION = 5;
// Impact template of a window hit by an explosion.
constexpr int32_t IMPACTO_EXPLOSION_VENTANA = 8;

struct ParametrosExplosion {
    Bicho* autor = nullptr;
    int32_t reservado = 0;
    DescImpacto* impacto = nullptr;
    float x = 0.0f, y = 0.0f, z = 0.0f;
    PoligonoMapa* poligono = nullptr;  // the centre's polygon
    int32_t reservado2 = 0;
};
