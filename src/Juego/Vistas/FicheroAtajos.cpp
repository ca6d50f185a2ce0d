#include "Juego/Vistas/FicheroAtajos.h"

#include "base/CompararTextos.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr uint32_t kLargoMaximoNombre = 128;
constexpr size_t kBytesPaleta = 512;
constexpr size_t kBytesPixeles = size_t(ANCHO_MINIATURA) * ALTO_MINIATURA;

uint32_t LeeU32(const uint8_t* p)
{
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

void PonU32(std::vector<uint8_t>& b, uint32_t v)
{
    for (int i = 0; i < 4; ++i) b.push_back(uint8_t(v >> (8 * i)));
}

// A name field: its length (terminator included) and its zero-terminated text.
int32_t LeeNombre(const uint8_t* datos, size_t tamano, size_t& pos, std::string& nombre)
{
    if (tamano - pos < 4) return ATAJOS_REGISTRO_CORTO;
    const uint32_t largo = LeeU32(datos + pos);
    pos += 4;
    if (largo == 0 || largo > kLargoMaximoNombre) return ATAJOS_NOMBRE_MALO;
    if (tamano - pos < largo) return ATAJOS_REGISTRO_CORTO;
    if (datos[pos + largo - 1] != 0) return ATAJOS_NOMBRE_MALO;
    nombre.assign(reinterpret_cast<const char*>(datos + pos));
    pos += largo;
    return ATAJOS_BIEN;
}

}  // namespace

void MiniaturaBlanca(MiniaturaEscenario& m)
{
    m.ancho = ANCHO_MINIATURA;
    m.alto = ALTO_MINIATURA;
    std::fill(std::begin(m.paleta), std::end(m.paleta), uint16_t(0));
    m.paleta[0] = 0xFFFF;
    m.pixeles.assign(kBytesPixeles, 0);
}

int32_t LeeFicheroAtajos(const uint8_t* datos, size_t tamano, const std::vector<std::string>& escenarios,
                         std::vector<MiniaturaEscenario>& miniaturas)
{
    miniaturas.assign(escenarios.size(), MiniaturaEscenario{});
    if (datos == nullptr || tamano < 16) return ATAJOS_CABECERA_CORTA;
    // Version, width and height are not needed to read the records.
    const uint32_t registros = LeeU32(datos + 12);
    size_t pos = 16;
    size_t siguiente = 0;
    for (uint32_t leidos = 0; leidos < registros && siguiente < escenarios.size(); ++leidos) {
        std::string nombre, nombreEscenario;
        int32_t r = LeeNombre(datos, tamano, pos, nombre);
        if (r == ATAJOS_BIEN) r = LeeNombre(datos, tamano, pos, nombreEscenario);
        if (r == ATAJOS_BIEN && tamano - pos < kBytesPaleta + kBytesPixeles) r = ATAJOS_REGISTRO_CORTO;
        if (r != ATAJOS_BIEN) {
            miniaturas.assign(escenarios.size(), MiniaturaEscenario{});
            return r;
        }
        if (IgualesSinMayusculas(nombreEscenario.c_str(), escenarios[siguiente].c_str())) {
            MiniaturaEscenario& m = miniaturas[siguiente++];
            m.nombre = nombre;
            m.nombreEscenario = nombreEscenario;
            m.ancho = ANCHO_MINIATURA;
            m.alto = ALTO_MINIATURA;
            for (size_t i = 0; i < 256; ++i) m.paleta[i] = uint16_t(datos[pos + 2 * i] | datos[pos + 2 * i + 1] << 8);
            m.pixeles.assign(datos + pos + kBytesPaleta, datos + pos + kBytesPaleta + kBytesPixeles);
        }
        pos += kBytesPaleta + kBytesPixeles;
    }
    return ATAJOS_BIEN;
}

void ConstruyeFicheroAtajos(const std::vector<MiniaturaEscenario>& miniaturas, std::vector<uint8_t>& bytes)
{
    bytes.clear();
    PonU32(bytes, 2);
    PonU32(bytes, ANCHO_MINIATURA);
    PonU32(bytes, ALTO_MINIATURA);
    PonU32(bytes, uint32_t(miniaturas.size()));
    for (const MiniaturaEscenario& original : miniaturas) {
        MiniaturaEscenario blanca;
        const MiniaturaEscenario* m = &original;
        if (original.IsVacia() || original.pixeles.size() != kBytesPixeles) {
            MiniaturaBlanca(blanca);
            blanca.nombre = original.nombre;
            blanca.nombreEscenario = original.nombreEscenario;
            m = &blanca;
        }
        for (const std::string* texto : {&m->nombre, &m->nombreEscenario}) {
            // Longer names do not fit the field: they are cut.
            const size_t largo = std::min<size_t>(texto->size(), kLargoMaximoNombre - 1);
            PonU32(bytes, uint32_t(largo + 1));
            bytes.insert(bytes.end(), texto->begin(), texto->begin() + std::ptrdiff_t(largo));
            bytes.push_back(0);
        }
        for (uint16_t c : m->paleta) {
            bytes.push_back(uint8_t(c));
            bytes.push_back(uint8_t(c >> 8));
        }
        bytes.insert(bytes.end(), m->pixeles.begin(), m->pixeles.end());
    }
}

bool MiniaturaDeBMP(const uint8_t* datos, size_t tamano, MiniaturaEscenario& m)
{
    MiniaturaBlanca(m);
    if (datos == nullptr || tamano < 14 + 44 || datos[0] != 'B' || datos[1] != 'M') return false;
    const uint32_t inicioPixeles = LeeU32(datos + 10);
    const int32_t ancho = int32_t(LeeU32(datos + 18));
    const int32_t alto = int32_t(LeeU32(datos + 22));
    const uint32_t tamImagen = LeeU32(datos + 34);
    if (ancho <= 0 || alto <= 0 || inicioPixeles < 1024 || inicioPixeles > tamano) return false;
    const size_t paso = tamImagen / uint32_t(alto);
    if (paso < size_t(ancho) || tamano - inicioPixeles < paso * size_t(alto)) return false;
    const uint8_t* paleta = datos + inicioPixeles - 1024;
    uint16_t menor = 0xFFFF;
    uint8_t indiceMenor = 0;
    for (int32_t i = 0; i < 256; ++i) {
        const uint8_t azul = paleta[4 * i], verde = paleta[4 * i + 1], rojo = paleta[4 * i + 2];
        m.paleta[i] = uint16_t((rojo >> 3) << 11 | (verde >> 2) << 5 | azul >> 3);
        if (m.paleta[i] < menor) {
            menor = m.paleta[i];
            indiceMenor = uint8_t(i);
        }
    }
    const float factor = alto > ancho ? float(alto) / float(ALTO_MINIATURA) : float(ancho) / float(ANCHO_MINIATURA);
    for (int32_t i = 0; i < ALTO_MINIATURA; ++i) {
        const int32_t y = int32_t(factor * float(i));
        for (int32_t j = 0; j < ANCHO_MINIATURA; ++j) {
            const int32_t x = int32_t(factor * float(j));
            uint8_t valor = indiceMenor;
            // The first stored row is the bottom one.
            if (x < ancho && y < alto) valor = datos[inicioPixeles + size_t(alto - 1 - y) * paso + size_t(x)];
            m.pixeles[size_t(i) * ANCHO_MINIATURA + size_t(j)] = valor;
        }
    }
    return true;
}
