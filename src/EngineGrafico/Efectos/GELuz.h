// A lamp or searchlight of the 3D scenario: the lit patch of ground it makes, shown by an object of
// the scenario's light list holding one GEParteLuz. It keeps the lamp's position, the point its
// beam falls on, the patch's half-width and the stretch derived from the beam's tilt.
#pragma once

#include <cstdint>

class GEEscenarioEfectos;
class GEObjetoGrafico;
class GEParteLuz;

class GELuz {
public:
    GELuz() = default;
    virtual ~GELuz() { Libera(); }
    GELuz(const GELuz&) = delete;
    GELuz& operator=(const GELuz&) = delete;

    // Deletes the object from the old scenario and binds the new one, without an object. 1 for a
    // null scenario, else 0.
    int32_t SetEscenario(GEEscenarioEfectos* nuevo);
    // Deletes the object and forgets scenario and object.
    void Libera();
    // Makes the object and its part; false without a scenario or when either cannot be made.
    bool CreaGrafico(const float fuente[3], const float destino[3], float anchoLuz);
    bool SetOrigen(const float fuente[3]);
    bool SetObjetivo(const float destino[3]);
    bool SetAncho(float anchoLuz);
    void SetEncendida(bool on);
    bool IsEncendida() const;
    GEObjetoGrafico* GetObjeto() const { return objeto; }
    GEParteLuz* GetParte() const;

    // The stretch of a beam: 4 x (1 + (target z - source z) / (distance + 1)); 4 horizontal, near 0
    // straight down from high up, up to 8 pointing up.
    static float FactorInclinacion(const float fuente[3], const float destino[3]);

    GEEscenarioEfectos* escenario = nullptr;
    float origen[3] = {0.0f, 0.0f, 0.0f};
    float objetivo[3] = {0.0f, 0.0f, 0.0f};
    float ancho = 0.0f;
    float factor = 0.0f;
    GEObjetoGrafico* objeto = nullptr;

private:
    // After every change of source, target or width: the factor, the object's sorting outline and
    // the part's width and factor.
    void ActualizaForma();
    void OrientaObjeto();
};
