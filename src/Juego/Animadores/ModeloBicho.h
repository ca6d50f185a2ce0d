// A creature's own instance of its articulated 3D model: the animation player, the pose
// controller that bends its joints, and every display setting the animator has put on it
// (geometry, part masks, scale, shadow, lighting, clipping quad). The player can be thrown away
// and rebuilt (after a load, after a change of representation); the instance remembers in
// `cambios` which settings were made, so that it can put them back on a fresh player.
//
// Settings reach the player's pose input: geometry and shadow geometry as its piece and shadow
// piece, the alias value as its base threshold, the inclination as its shadow angle and slope,
// the lighting triple as its colour, the value pair as its shadow height and floor, the clipping
// quad as its clip box, the value triple with the fourth value as its clip sphere, the geometry
// remap table as its material substitution.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class ControlModelo3d;
class Escenario;
class FlujoGrabaCarga;
class GEAnimacion3d;
class GEDatosAnimacion3d;
class GEDirectorioAnims;
class InterfazDefinicionPose;
class InterfazRepresentacion;

class ModeloBicho {
public:
    // Bits of `cambios`.
    static constexpr uint32_t kGeometria = 0x1, kAlias = 0x2, kEscala = 0x4, kMascara = 0x8, kInclinacion = 0x20,
                              kIluminacion = 0x40, kValoresAB = 0x80, kCorte = 0x100, kValoresC = 0x200;

    ModeloBicho();
    ~ModeloBicho();
    ModeloBicho(const ModeloBicho&) = delete;
    ModeloBicho& operator=(const ModeloBicho&) = delete;

    // Makes the instance from a representation: the player of its model file from the animation
    // directory (the world's unless one was set), and the pose controller of `nombreControl`
    // unless it is "NINGUNO". 1 (everything released) for a model file that names a ".GRL".
    int32_t Carga(const InterfazRepresentacion* representacion, const char* nombreControl, bool conSombraNueva);
    void Libera();
    // The directory players come from; null: the running world's.
    void SetDirectorio(GEDirectorioAnims* directorioNuevo) { directorio = directorioNuevo; }
    // The representation a read-back instance belongs to (its lookups only).
    void SetRepresentacion(const InterfazRepresentacion* r) { representacion = r; }

    // Part masks (bit i = part i, 0 to 63). Every change reaches the player at once.
    void SetMascaraPartes(uint32_t bajo, uint32_t alto);
    void AnadeMascaraPartes(const uint32_t m[2]);
    void QuitaMascaraPartes(const uint32_t m[2]);
    void AplicaOcultas();
    void AplicaForzadas();
    void OcultaParte(int32_t i);
    void NoOcultaParte(int32_t i);
    void FuerzaParte(int32_t i);
    void NoFuerzaParte(int32_t i);

    // `gForzada`, when not -1, replaces g; nothing when the result is -1 or the current one.
    void SetGeometria(int32_t g, int32_t gForzada);
    void CambiaGeometria(int32_t g);
    // With m = 0 frees the table; else n entries, identity but for the m pairs (index, value)
    // whose two numbers are not -1 and whose index lies in the table.
    void SetTablaGeometria(int32_t n, int32_t m, const int32_t* pares);

    void SetIluminacionEscenario(const Escenario* escenario, bool alternativa);
    void SetIluminacionAlternativa(const Escenario* escenario);
    void SetIluminacionNormal(const Escenario* escenario);

    void SetValorAlias(uint32_t valor);
    // The shadow's inclination pair; unless forced, nothing when both equal the stored pair.
    void SetInclinacion(float grados, float valor, bool forzar);
    void SetEscala(float valor);
    void SetValores(float a, float b);
    void SetCuadCorte(const float cuad[12]);
    void SetValoresC(const float valores[3], int32_t d);
    // Switches the clipping quad off (its corners are kept).
    void QuitaCuadCorte();
    const float* GetCuadCorte() const { return cuadCorte; }
    void SetSombraVisible(bool visible) { sombraVisible = visible ? 1 : 0; }
    void SetSombraAparte(bool aparte) { sombraAparte = aparte ? 1 : 0; }

    // Starts the secondary pose of a definition's representative frames on a second player.
    void IniciaPoseSecundaria(GEDatosAnimacion3d* datos, const InterfazDefinicionPose* definicion,
                              const InterfazDefinicionPose* definicionActual, const uint32_t mascaraBase[2],
                              int32_t secuencia);
    // One tick of the secondary pose: while its count is above 0 the count goes down and the
    // secondary player moves on one frame; at 0 the pose ends and the player is unbound.
    void AvanzaPoseSecundaria();
    float GetFrameSecundario() const { return frameSecundario; }
    // Developer aid: 8-bit pictures of "Data\Temporales\TexturaPruebas\" replace the textures of
    // the model's materials of the same name.
    void CargaTexturasPrueba();

    // The controller record and the player's position (see GrabaCargaModelo). 0, or 1 when the
    // stream fails or the controller cannot be read back.
    int32_t Serializa(int32_t direccion, FlujoGrabaCarga* flujo);
    // The saved fields before `Serializa`: presence, flags, the 128-byte block, the remap
    // table, the name and the 24-byte block. 0, or 1 on a failed or refused read (the instance
    // is then emptied).
    int32_t GrabaCargaCampos(int32_t direccion, FlujoGrabaCarga* flujo);

    bool IsCargado() const { return cargado != 0; }
    uint32_t GetCambios() const { return cambios; }
    const char* GetNombre() const { return nombre.c_str(); }
    int32_t GetGeometria() const { return geometria; }
    int32_t GetGeometriaSombra() const { return geometriaSombra; }
    float GetEscala() const { return escala; }
    const uint32_t* GetMascaraPartes() const { return mascaraPartes; }
    const std::vector<int32_t>& GetTablaGeometria() const { return tablaGeometria; }
    GEAnimacion3d* GetAnimacion3d() { return animacion3d.get(); }
    GEAnimacion3d* GetAnimacionSecundaria() { return animacionSecundaria.get(); }
    ControlModelo3d* GetControlModelo() { return controlModelo; }
    bool IsSecundariaActiva() const { return secundariaActiva != 0; }
    int32_t GetCuentaSecundaria() const { return cuentaSecundaria; }
    void SetCuentaSecundaria(int32_t n) { cuentaSecundaria = n; }
    const uint32_t* GetMascaraSecundaria() const { return mascaraSecundaria; }

private:
    void Reinicia();
    GEDirectorioAnims* GetDirectorio() const;
    std::unique_ptr<GEAnimacion3d> NuevoJugador() const;
    // Hands every setting marked in `cambios` to the player, in bit order, and the remap table.
    void RestauraAjustes();
    void EntregaMascara();
    void EntregaGeometria();
    void EntregaTabla();
    int32_t SombraMotor() const;
    int32_t GrabaCargaBloque128(int32_t direccion, FlujoGrabaCarga* flujo);
    int32_t GrabaCargaBloque24(int32_t direccion, FlujoGrabaCarga* flujo);

    uint8_t cargado = 0;
    uint32_t cambios = 0;
    std::vector<int32_t> tablaGeometria;
    std::vector<int32_t> tablaMotor;  // the table as the player reads it, covering every material slot
    float inclinacionValor = 0.0f;
    std::string nombre;
    float inclinacionGrados = 0.0f;
    int32_t geometria = -1;
    int32_t geometriaSombra = -1;
    uint32_t valorAlias = 0;
    float escala = 1.0f;
    uint8_t iluminacion[3] = {0, 0, 0};
    float valorA = 0.0f, valorB = 0.0f;
    float cuadCorte[12] = {};
    float valoresC[3] = {0.0f, 0.0f, 0.0f};
    uint32_t mascaraOcultas[2] = {0, 0};
    uint32_t mascaraForzadas[2] = {0, 0};
    uint32_t mascaraPartes[2] = {0, 0};
    int32_t valorD = 0;
    uint8_t conSombra = 0;
    uint8_t sombraVisible = 1;
    uint8_t sombraAparte = 0;
    std::unique_ptr<GEAnimacion3d> animacion3d;
    ControlModelo3d* controlModelo = nullptr;  // owned
    uint8_t secundariaActiva = 0;
    int32_t secuenciaSecundaria = 0;
    float frameSecundario = 0.0f;
    uint32_t mascaraSecundaria[2] = {0, 0};
    int32_t cuentaSecundaria = 0;
    std::unique_ptr<GEAnimacion3d> animacionSecundaria;
    // Not saved: where players come from, and the representation lookups of "SOMBRA" use.
    GEDirectorioAnims* directorio = nullptr;
    const InterfazRepresentacion* representacion = nullptr;
};

// The representation's model operations: a new instance made and configured from a
// representation (null when it cannot be made); the representation's loop and chaining of its
// definitions' 3D sequences set in the model data; an instance saved or read back whole
// (`modelo` replaced on reading; null when the save holds none). 0, or 1 on failure.
ModeloBicho* CreaModelo(const InterfazRepresentacion* representacion, bool conSombra,
                        GEDirectorioAnims* directorio = nullptr);
void ConfiguraModelo(const InterfazRepresentacion* representacion, ModeloBicho* modelo);
int32_t GrabaCargaModelo(int32_t direccion, FlujoGrabaCarga* flujo, const InterfazRepresentacion* representacion,
                         ModeloBicho*& modelo, GEDirectorioAnims* directorio = nullptr);
