// A scenery dummy: a second, placeable appearance of a bicho, with its own animator (or placed
// world object), selection zone and collision volume, that can stand at another place of the map
// than the bicho itself (at the opening of an object the bicho leans out of, say). A bicho reads
// its dummy from "DUMMY"; the world keeps the list of dummies, places them, ticks them and saves
// them; behaviours play animations on them. Tracked references to a dummy read null once it is
// gone.
//
// Life: constructed empty -> `Lee` (initialised, or not after a failure, with whatever parts it
// made, which `DestruyePartes` deletes) -> placed (`SetPosicion`, `ColocaPanel`, `ColocaSinZona`),
// shown or hidden and ticked -> `Libera`.
#pragma once

#include <cstdint>

#include "Juego/Comun/PosMundo.h"
#include "base/EnlaceLista.h"
#include "base/Vectores.h"

class Animador;
class Bicho;
struct DatosVentana;
class FlujoGrabaCarga;
class FormaVolumen;
class NodoDatos;
class ObjetoMundo;
class PoligonoMapa;
class VolumenColision;

// The dummy's flag word.
constexpr int32_t FL_DUMMY_ACTIVO = 1;
constexpr int32_t FL_DUMMY_INSERTANDO_MUNDO = 2;
constexpr int32_t FL_DUMMY_PINTABLE = 4;
constexpr int32_t FL_DUMMY_VISIBLE = 8;
constexpr int32_t FL_DUMMY_ILUMINADO = 16;
constexpr int32_t FL_DUMMY_SELECCIONABLE = 32;
constexpr int32_t FL_DUMMY_ASOMADO_CON_BIAS = 64;

// Zone kinds.
constexpr int32_t ZONA_DUMMY_MAMPARA = 1;
constexpr int32_t ZONA_DUMMY_CILINDRO = 2;

constexpr int32_t TAM_CLASE_ANIMADOR_DUMMY = 50;  // at most 49 characters
constexpr uint32_t TAM_CLASE_VOLUMEN_DUMMY = 256;  // at most 255 characters
// The placement parameters the animator gets when a panel places the dummy.
constexpr float ALTURA_PARAMS_PANEL = 22.0f;

// Where the object a dummy is put at places it: a panel between two base points.
struct ColocacionPanel {
    PoligonoMapa* sector = nullptr;
    Vector3D posicion;
    uint32_t angulo = 0;
    uint8_t oculto = 0;
    uint8_t conParametros = 0;  // switch of the seven placement parameters
    float parametros[7] = {};
    Vector3D puntoForzado;  // the animator's forced draw point
    Vector3D baseA;
    Vector3D baseB;
    float alturaPanel = 0.0f;
};

class Dummy : public Referenciable {
public:
    // Empty reference head; flags, reserved words and initialised 0.
    Dummy() = default;
    // Deletes whatever parts are still held.
    ~Dummy() override;
    Dummy(const Dummy&) = delete;
    Dummy& operator=(const Dummy&) = delete;

    // ---- Reading and release ----
    // Every field 0; no part is deleted.
    void Inicializa();
    // 0 on success, 1 on failure.
    int32_t Lee(Bicho* nuevoDueno, const NodoDatos* nodo);
    // "ANIMADOR": 0 on success.
    int32_t LeeAnimador(const NodoDatos* nodo);
    // "VOLCOLISION": 0 on success.
    int32_t LeeVolumenColision(const NodoDatos* nodo);
    // Replaces the zone: a panel for 1, a cylinder for 2, none for any other kind.
    void CreaZona(int32_t tipo);
    // When initialised, deletes every part and clears initialised.
    void Libera();
    // Deletes every part whatever the flag.
    void DestruyePartes();

    // ---- Placement ----
    // Places and shows the dummy with a cylinder zone sized by its collision volume; answers the
    // new flag word. A dummy without a collision volume has nothing to size the zone by: it is
    // left as it was and the unchanged word is the answer.
    int32_t SetPosicion(const PosMundo& donde, uint32_t nuevoAngulo);
    void ColocaPanel(const ColocacionPanel& colocacion);
    void ColocaSinZona(const PosMundo& donde, uint32_t nuevoAngulo);
    // Puts the dummy at a window, as the figure of its owner leaning in at it seen from the far
    // side: at the window's peek reference ("POS_REF_ASOMADO"), or without one where one comes out
    // after passing through, in the exit's floor polygon and with the exit's heading, and with the
    // window's frame (the frame of its other side when it has none) as its panel zone; without a
    // frame on either side, a cylinder zone. A window that draws no dummies
    // ("NO_DIBUJA_DUMMYS") places it hidden. False, and the dummy untouched, for a window without
    // a dummy ("SIN_DUMMY") or without a floor beyond it.
    bool ColocaEnVentana(const DatosVentana& ventana);
    void Activa();
    void Desactiva();
    void ActualizaGrafico();

    // ---- Per tick ----
    int32_t Actualiza();
    void ActualizaLuz();

    // ---- Forwarding to the animator (or the world object) ----
    int32_t PonAnimacion(int32_t a);
    // The rest animation a wound of its character imposes (-1 without one), as on the bicho.
    int32_t GetAnimacionReposo() const { return animacionReposo; }
    void SetAnimacionReposo(int32_t animacion, bool activa) { animacionReposo = activa ? animacion : -1; }
    int32_t PonAnimacionBasica(int32_t a, bool b, int32_t c);
    int32_t PonAnimacionPorNombre(const char* nombre);
    int32_t PonAnimacionPorNombreB(const char* nombre);
    int32_t PonAnimacionAvance(float a, float b);
    int32_t QuitaAnimacionAvance(int32_t a);
    void PonGiro(int32_t a, int32_t b);
    // The model's head turn (binary angle); a flag of 0 switches it off.
    void SetGiroCabeza(uint32_t giro, int32_t flag);
    int32_t PonCapaAnimacion1(int32_t a);
    int32_t PonCapaAnimacion2(int32_t a);
    int32_t CreaReproductor();
    int32_t IsReproductorActivo();
    int32_t ReproduceAnim(int32_t a);
    void SetParamsReproductor(int32_t a, int32_t b, int32_t c);
    void SetPosicionForzada(const Vector3D& punto);
    void QuitaPosicionForzada();
    void SetValorGrafico(int32_t v);
    int32_t GetNumFramesAnim(int32_t a);
    int32_t ActivaEstadoGrafico();
    int32_t QuitaEstadoGrafico();
    void CargaRepresentacion(const char* nombre);

    // ---- Save and text ----
    // One routine for both directions (1 saves, 0 loads); on load the dummy is first emptied.
    // 0 on success; a failure releases the dummy's parts and clears initialised.
    int32_t GrabaCarga(int32_t direccion, FlujoGrabaCarga* flujo);
    // The names of the set flags, in the table's order, each followed by a new line, cut to fit a
    // buffer of `longitud` bytes and always terminated; the number of characters written.
    int32_t DescribeFlags(char* buffer, int32_t longitud) const;

    bool IsInicializado() const { return inicializado != 0; }
    int32_t GetEscenario() const;
    // Where it stands and the polygon under it; false when it is not initialised or stands on none.
    bool GetPosicion(Vector3D& donde, PoligonoMapa*& poligono) const;
    // Its heading: its angle turned by its offset.
    uint32_t AnguloTotal() const { return angulo + desfaseAngulo; }
    // Whether its highlight plays (the animator's player, or the world object's).
    bool IsResaltadoActivo() const;

    // ---- Fields, in their order ----
    Bicho* dueno = nullptr;
    FormaVolumen* zona = nullptr;
    Animador* animador = nullptr;
    ObjetoMundo* objetoMundo = nullptr;  // instead of an animator ("Animador2d")
    VolumenColision* volumenColision = nullptr;
    Vector3D posicion;
    PoligonoMapa* sector = nullptr;
    uint32_t desfaseAngulo = 0;  // binary angles
    uint32_t angulo = 0;
    int32_t tipoZona = 0;
    int32_t flags = 0;
    int32_t categorias[2] = {};  // the category set the visions match, as its character's marking words
    uint8_t inicializado = 0;
    int32_t animacionReposo = -1;

private:
    void Muestra(bool mostrar);
    // Tells the developer that a key of the dummy names a class no registry knows.
    void AvisaClaseDesconocida(const char* clave, const char* clase) const;
    int32_t GrabaCargaPartes(int32_t direccion, FlujoGrabaCarga* flujo);
    int32_t GrabaCargaAnimador(int32_t direccion, FlujoGrabaCarga* flujo);
};
