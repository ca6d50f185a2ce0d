#include "EngineGrafico/Efectos/GEPresetsParticulas.h"

#include <cstring>

namespace {

constexpr float kReposo[3] = {0.0f, 0.0f, 0.0f};

FilaPresetParticulas Fila(uint32_t cuenta, uint32_t porEmision, int32_t periodo, int32_t radio, float dx, float dy,
                          float dz, uint32_t c0, uint32_t c1, float e0, float e1, uint16_t vida, float acelZ, float ax,
                          float ay, float az)
{
    FilaPresetParticulas f;
    f.cuenta = cuenta;
    f.porEmision = porEmision;
    f.periodo = periodo;
    f.radio = radio;
    f.dispersion[0] = dx;
    f.dispersion[1] = dy;
    f.dispersion[2] = dz;
    for (int k = 0; k < 3; ++k) {
        f.colorInicial[k] = static_cast<uint8_t>(c0 >> (16 - 8 * k));
        f.colorFinal[k] = static_cast<uint8_t>(c1 >> (16 - 8 * k));
    }
    f.escalaInicial = e0;
    f.escalaFinal = e1;
    f.vida = vida;
    f.aceleracionZ = acelZ;
    f.amortiguacion[0] = ax;
    f.amortiguacion[1] = ay;
    f.amortiguacion[2] = az;
    return f;
}

uint16_t Vida(int64_t v) { return static_cast<uint16_t>(v < 0 ? 0 : v > 65535 ? 65535 : v); }
uint32_t Cuenta(int64_t v) { return static_cast<uint32_t>(v < 0 ? 0 : v); }

}  // namespace

void LlenaDescripcion(GEDescEmisor& desc, const FilaPresetParticulas& fila, const float origen[3],
                      const float velocidad[3])
{
    desc = GEDescEmisor();
    for (int k = 0; k < 3; ++k) {
        desc.origen[k] = origen[k];
        desc.velocidad[k] = velocidad[k];
        desc.dispersion[k] = fila.dispersion[k];
        desc.particula.colorInicial[k] = fila.colorInicial[k];
        desc.particula.colorFinal[k] = fila.colorFinal[k];
        desc.particula.amortiguacion[k] = fila.amortiguacion[k];
    }
    desc.radio = fila.radio;
    desc.numParticulas = fila.cuenta;
    desc.porEmision = fila.porEmision;
    desc.periodo = fila.periodo;
    desc.particula.escalaInicial = fila.escalaInicial;
    desc.particula.escalaFinal = fila.escalaFinal;
    desc.particula.vida = fila.vida;
    desc.particula.aceleracion[2] = fila.aceleracionZ;
    desc.particula.flags = fila.flags;
}

int32_t GEParticulasUnEmisor::CreaUnEmisor(const FilaPresetParticulas& fila, const float origen[3],
                                           const float velocidad[3])
{
    Libera();
    if (Crea(1) != 0) return 1;
    LlenaDescripcion(descripcion, fila, origen, velocidad);
    SetDescripcion(0, &descripcion);
    return 0;
}

int32_t GEParticulasGotas::Crea(uint32_t a, const float origen[3], const float velocidad[3], int32_t variante)
{
    FilaPresetParticulas f;
    if (variante == 0) {
        f = Fila(a, a / 3 + 1, -1, 3, 2, 2, 1, 0x780500, 0x3C0200, 1, 1, 25, -0.1f, 0.9f, 0.9f, 1);
        f.flags = GEDescParticula::COLOR_LINEAL;
    } else if (variante == 1) {
        f = Fila(a, 2, -1, 5, 1, 1, 1, 0x780400, 0x500100, 1.8f, 6, 50, 0.12f, 0.9f, 0.9f, 0.8f);
        f.flags = GEDescParticula::COLOR_LINEAL | GEDescParticula::OPACIDAD;
    } else {
        Libera();
        return GESistemaParticulas::Crea(0);
    }
    if (CreaUnEmisor(f, origen, velocidad) != 0) return 1;
    if (variante == 1) {
        descripcion.particula.opacidadInicial = 25;
        descripcion.particula.opacidadFinal = 0;
    }
    flags |= UN_DISPARO;
    return 0;
}

int32_t GEParticulasBurbujas::Crea(uint32_t a, const float origen[3], const float velocidad[3], int32_t periodo,
                                   int32_t flag)
{
    const bool sube = flag == 0;
    const FilaPresetParticulas f = Fila(a, 1, periodo, 0, sube ? 1.0f : 2.0f, sube ? 1.0f : 2.0f, sube ? 0.25f : 0.0f,
                                        0x008080, 0x000000, 1, 2.5f, 50, sube ? 0.1f : 0.0f, 0.9f, 0.9f, 0.95f);
    return CreaUnEmisor(f, origen, velocidad);
}

bool GEParticulasBurbujas::SetColores(uint8_t r0, uint8_t g0, uint8_t b0, uint8_t r1, uint8_t g1, uint8_t b1)
{
    if (numEmisores == 0 || emisores[0].descripcion == nullptr) return false;
    GEDescParticula& p = emisores[0].descripcion->particula;
    if (p.tablaRampa != nullptr) return false;
    p.colorInicial[0] = r0;
    p.colorInicial[1] = g0;
    p.colorInicial[2] = b0;
    p.colorFinal[0] = r1;
    p.colorFinal[1] = g1;
    p.colorFinal[2] = b1;
    return true;
}

int32_t GEParticulasChispas::Crea(int32_t a, const float origen[3], const float velocidad[3])
{
    const float d = float(a / 3);
    const FilaPresetParticulas f = Fila(Cuenta(5 * int64_t(a)), 4, 0, a / 4, d, d, 0.5f, 0xE0B280, 0x301E08, 1.6f, 1,
                                        Vida(5 * int64_t(a) / 4), -0.6f, 0.98f, 0.98f, 0.95f);
    return CreaUnEmisor(f, origen, velocidad);
}

int32_t GEParticulasChapoteo::Crea(int32_t a, const float origen[3], const float velocidad[3], int32_t variante)
{
    const uint32_t tercio = Cuenta(a / 3 + 1);
    FilaPresetParticulas f;
    bool enReposo = false;
    switch (variante) {
    case 0: f = Fila(Cuenta(a), tercio, -1, 3, 5, 5, 1, 0x707070, 0, 1.6f, 1, 15, -0.6f, 0.98f, 0.98f, 0.95f); break;
    case 1: f = Fila(Cuenta(a), tercio, -1, 3, 4, 4, 1, 0x303030, 0, 1.6f, 1, 15, -0.1f, 0.98f, 0.98f, 0.95f); break;
    case 2:
        f = Fila(Cuenta(6 * int64_t(a)), 4, 1, 3, 4, 4, 0, 0x303030, 0, 2, 1, Vida(6 * int64_t(a) / 4), 0, 0.98f, 0.98f,
                 0);
        enReposo = true;
        break;
    case 3:
        f = Fila(Cuenta(4 * int64_t(a)), 6, 0, 6, 1.6f, 1.6f, 0, 0x30363C, 0, 2.5f, 1.5f, Vida(4 * int64_t(a) / 6), 0,
                 0.95f, 0.95f, 0);
        enReposo = true;
        break;
    case 4:
        f = Fila(Cuenta(3 * int64_t(a)), 5, 0, 2, 3, 3, 1, 0x303636, 0, 1.5f, 1, Vida(3 * int64_t(a) / 5), -0.3f, 0.95f,
                 0.95f, 0.98f);
        break;
    case 5:
        f = Fila(Cuenta(4 * int64_t(a)), 15, 0, 25, 1.6f, 1.6f, 0, 0x30363C, 0x181B1E, 3, 3.5f,
                 Vida(4 * int64_t(a) / 15), 0, 1, 1, 0);
        enReposo = true;
        break;
    default: Libera(); return GESistemaParticulas::Crea(0);
    }
    if (CreaUnEmisor(f, origen, enReposo ? kReposo : velocidad) != 0) return 1;
    if (variante == 0 || variante == 1) flags |= UN_DISPARO;
    return 0;
}

int32_t GEParticulasChapoteo::VarianteDeNombre(const char* nombre)
{
    static const char* const kNombres[] = {"CHAPOTEO_NORMAL", "CHAPOTEO_SUAVE",
                                           "CHAPOTEO_ESTELA", "CHAPOTEO_ESTELA_EMBARCACION",
                                           "CHAPOTEO_DUCHA",  "CHAPOTEO_ESTELA_EMBARCACION_GORDA"};
    if (nombre == nullptr) return -1;
    for (int32_t i = 0; i < 6; ++i)
        if (std::strcmp(nombre, kNombres[i]) == 0) return i;
    return -1;
}

int32_t GEParticulasSoplete::Crea(int32_t a, const float inicio[3], const float direccion[3])
{
    Libera();
    if (GESistemaParticulas::Crea(3) != 0) return 1;
    const float d = float(a) * 0.05f;
    const FilaPresetParticulas f =
        Fila(Cuenta(a), 2, 0, a / 10, d, d, 0.5f, 0x807060, 0x000080, 1.8f, 1.5f, Vida(a / 2), 0.3f, 0.98f, 0.98f, 1);
    for (uint32_t i = 0; i < 3; ++i) {
        const float t = float(i) / 3.0f;
        const float origen[3] = {inicio[0] + t * direccion[0], inicio[1] + t * direccion[1],
                                 inicio[2] + t * direccion[2]};
        LlenaDescripcion(descripciones[i], f, origen, direccion);
        SetDescripcion(i, &descripciones[i]);
    }
    return 0;
}

void GEParticulasSoplete::Actualiza()
{
    if (numEmisores == 3) {
        const GEDescEmisor& base = descripciones[0];
        for (int32_t i = 1; i < 3; ++i) {
            const float t = float(i) / 3.0f;
            for (int k = 0; k < 3; ++k) descripciones[i].origen[k] = base.origen[k] + t * base.velocidad[k];
        }
    }
    GESistemaParticulas::Actualiza();
}

int32_t GEParticulasHumillo::Crea(int32_t a, const float origen[3], const float velocidad[3])
{
    const FilaPresetParticulas f =
        Fila(Cuenta(a), 2, 0, 2, 0.4f, 0.4f, 0.4f, 0x3C3C3C, 0x040404, 1.2f, 2, Vida(a / 2), 0, 0.94f, 0.94f, 1);
    return CreaUnEmisor(f, origen, velocidad);
}
