// Everything the animators need to show one kind of creature with an articulated 3D model: the
// model's animation data, the keyword of the controller that poses it, the nodes that matter
// (head, chest, weapon tips), per-joint flags, track-chain materials, costume aspects, the
// body-size factor and one animation definition per animation index it can play. Read from a
// ".ANI" file of "DATA\ANIMS\"; shared through the representation library.
#pragma once

#include "Juego/Animadores/DefAnimacion.h"
#include "Juego/Animadores/InterfazRepresentacion.h"
#include "Juego/Animadores/NombresAnimacion.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class BibliotecaRepresentaciones;
class ControlModelo3d;
class GEDatosAnimacion3d;
class NodoDatos;
struct GERegistroAnimacion;

// Joint flag bits.
constexpr int32_t JOINT_AUTOORIENTABLE = 0x1;

struct FlagsJoint {
    int32_t nodo = -1;
    int32_t flags = 0;
};

// The costume block: per aspect id a translation row (an offset into the table) and a geometry,
// and the table of rows, each mapping every material of the model to its replacement.
struct AspectosRepresentacion {
    int16_t filaTraduccion[NUM_ASPECTOS];
    int16_t geometria[NUM_ASPECTOS];
    std::vector<int32_t> traducciones;
    int32_t numEntradas = 0;
    int32_t numMateriales = 0;
};

class Representacion : public InterfazRepresentacion {
public:
    // Pose controllers are made by keyword by their registry (`CreaControlRegistro`, the default);
    // tests put a fake of their own here. The hook gives a new controller of that keyword for the
    // representation (the caller owns it), or null when the keyword names none. With the hook
    // set to null, a file that names a controller is refused.
    using FnCreaControl = ControlModelo3d* (*)(const char* palabraClave, Representacion& representacion);
    static FnCreaControl creaControl;
    static ControlModelo3d* CreaControlRegistro(const char* palabraClave, Representacion& representacion);
    // The keyword of a model without a pose controller.
    static constexpr const char* kSinControl = "NINGUNO";

    Representacion() = default;
    ~Representacion() override { Libera(); }
    Representacion(const Representacion&) = delete;
    Representacion& operator=(const Representacion&) = delete;

    // Loads "DATA\ANIMS\" + nombre; 0, or 1 with everything freed (the reason in `GetError`).
    int32_t Carga(BibliotecaRepresentaciones* propietario, const char* nombre);
    // The same from the root of a data file already read; `nombre` names it in messages.
    int32_t CargaDeRaiz(BibliotecaRepresentaciones* propietario, const char* nombre, const NodoDatos* raiz);
    void Libera();

    // A new pose controller of this representation's keyword through the hook; null for a model
    // without one, without the hook, or for a keyword the registry does not know.
    ControlModelo3d* CreaControl();

    const DefAnimacion* GetDefAnimacion(int32_t animacion) const;
    int32_t GetPrimeraAnimacion() const;
    int32_t GetFrameMarca(int32_t animacion, const char* marca) const;
    static int32_t GetFrameMarcaDef(const DefAnimacion* def, const char* marca);

    // Look-ups in the model data (-1 or null without it); names compare without regard to case.
    int32_t GetIndiceSecuencia(const char* nombre) const;
    const GERegistroAnimacion* GetSecuencia3d(int32_t i) const;
    int32_t GetNumSecuencias() const;
    int32_t BuscaNodo(const char* nombre) const override;
    int32_t BuscaHueso(const char* nombre) const override;
    int32_t BuscaMaterial(const char* nombre) const;
    int32_t GetNumMateriales() const;
    // The names under `clave` into a node set; when the key is absent, all nodes or none.
    void LeeMascaraNodos(const NodoDatos* bloque, const char* clave, ConjuntoNodos& nodos, bool todosSiFalta) const;
    bool TieneAspecto(int32_t aspecto) const;

    bool IsCargada() const { return cargada; }
    const char* GetNombre() const { return nombre.c_str(); }
    const char* GetFichero() const { return ficheroModelo.c_str(); }
    const char* GetControl() const { return control.c_str(); }
    const std::string& GetError() const { return error; }
    BibliotecaRepresentaciones* GetPropietario() const { return propietario; }
    GEDatosAnimacion3d* GetDatos() const { return datos; }
    const AspectosRepresentacion* GetAspectos() const { return aspectos.get(); }
    const std::vector<FlagsJoint>& GetFlagsJoints() const { return flagsJoints; }

    // What pose controllers and model instances read of it.
    const char* GetFicheroModelo() const override { return ficheroModelo.c_str(); }
    const char* GetPalabraControl() const override { return control.c_str(); }
    int32_t GetMaterialOrugaIzq() const override { return materialCadenaIz; }
    int32_t GetMaterialOrugaDer() const override { return materialCadenaDer; }
    GEDatosAnimacion3d* GetDatosModelo() const override { return datos; }
    bool GetSecuenciasDefinicion(int32_t indice, SecuenciasDefinicion& secuencias) const override;

    int32_t geometriaDefecto = -1;
    bool bajoDetalle = false;
    float factorCorpulencia = -1.0f;
    ConjuntoNodos nodosPorDefecto = ConjuntoNodos::Todos();
    bool silencioso = false;
    int32_t nodoCabeza = -1;
    int32_t nodoPecho = -1;
    int32_t nodoPuntaSoplete = -1;
    int32_t nodoPuntaLanzallamas = -1;
    int32_t nodoPuntaBazooka = -1;
    bool siempreUsaZBuffer = false;
    int32_t materialCadenaDer = -1;
    int32_t materialCadenaIz = -1;

private:
    void PonValoresIniciales();
    int32_t LeeRepresentaciones(const NodoDatos* lista);
    void LeeBloqueRepresentacion(const NodoDatos* bloque);
    bool LeeModelo(const NodoDatos* bloque, const char* geometria, bool entorno);
    void LeeNodosEspeciales(const NodoDatos* bloque);
    bool LeeJoints(const NodoDatos* bloque);
    void LeeAspectos(const NodoDatos* lista);
    int32_t LeeGrupos(const NodoDatos* grupos);
    int32_t LeeDefinicion(const NodoDatos* bloque, const char* macro);
    int32_t Falla(const char* formato, ...) __attribute__((format(printf, 2, 3)));

    bool cargada = false;
    std::string nombre;
    std::string ficheroModelo;
    std::string control;
    std::unique_ptr<const DefAnimacion*[]> definiciones;
    std::vector<FlagsJoint> flagsJoints;
    GEDatosAnimacion3d* datos = nullptr;  // owned by the animation directory
    BibliotecaRepresentaciones* propietario = nullptr;
    std::unique_ptr<AspectosRepresentacion> aspectos;
    std::string error;
};
