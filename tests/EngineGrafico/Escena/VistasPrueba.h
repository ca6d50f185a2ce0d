// Fixtures of the camera view tests: camera-view files of every version and a scenario data file
// for the same views, made with the demo's writers.
#pragma once

#include "EngineGrafico/Escena/MascarasPrueba.h"
#include "formatos/EscritorFDES.h"
#include "formatos/EscritorGRL.h"
#include "formatos/EscritorVistasCamara.h"

#include <cstdint>
#include <vector>

namespace prueba {

// The masks of the views: view 0 has three masks of occluders 0, 0 and 1, view 1 one of
// occluder 1, view 2 none. Codes from CodigosMascara with the seed 10 * view + mask.
struct MascaraVista {
    uint32_t ocluidor;
    GERect rect;
};
inline std::vector<MascaraVista> MascarasDeVista(int32_t vista)
{
    if (vista == 0) return {{0, {2, 3, 20, 9}}, {0, {30, 1, 12, 17}}, {1, {0, 10, 40, 6}}};
    if (vista == 1) return {{1, {5, 5, 10, 10}}};
    return {};
}
inline std::vector<uint8_t> CodigosDe(int32_t vista, int32_t k, const GERect& r)
{
    return CodigosMascara(r.ancho, r.alto, uint64_t(10 * vista + k));
}

// A picture row of the views of version 0 (width 48): picture, water over picture, transparent,
// water alone, picture again.
inline std::vector<uint8_t> FilaImagen(int32_t vista, int32_t fila)
{
    uint8_t indices[48], tipos[48];
    for (int32_t x = 0; x < 48; ++x) {
        indices[x] = uint8_t(x + fila * 3 + vista * 50);
        tipos[x] = x < 10 ? 1 : x < 20 ? 2 : x < 25 ? 129 : x < 35 ? 130 : 1;
    }
    return demo::CodificaFilaFondo(indices, tipos, 48);
}

inline demo::FicheroVistasCamara DescripcionVistas(uint32_t version, int32_t numVistas = 3)
{
    demo::FicheroVistasCamara f;
    f.version = version;
    f.nombre = "PRUEBA";
    f.ordenado = 1;
    demo::OcluidorCamara plano;
    plano.posicion[0] = 100, plano.posicion[1] = 200, plano.posicion[2] = 0;
    plano.plano = {{-10, -10}, {10, -10}, {10, 10}, {-10, 10}};
    plano.ecuacion[3] = -30;  // the plane z = 30
    demo::OcluidorCamara punto;
    punto.posicion[0] = 50;
    punto.punto[0] = 8, punto.punto[1] = 40;
    f.ocluidores = {plano, punto};
    std::vector<uint8_t> paleta(768);
    for (size_t i = 0; i < paleta.size(); ++i) paleta[i] = uint8_t(i * 7);
    for (int32_t v = 0; v < numVistas; ++v) {
        demo::VistaCamaraFichero vc;
        vc.x = float(10 * v), vc.y = 5.0f, vc.rotacion = float(90 * v), vc.inclinacion = 45.0f;
        const std::vector<MascaraVista> mascaras = MascarasDeVista(v);
        for (size_t k = 0; k < mascaras.size(); ++k) {
            const GERect& r = mascaras[k].rect;
            const std::vector<uint8_t> codigos = CodigosDe(v, int32_t(k), r);
            demo::MascaraCamara m;
            m.ocluidor = mascaras[k].ocluidor;
            m.x = r.x, m.y = r.y, m.ancho = r.ancho, m.alto = r.alto;
            m.datos = version >= 2 ? BytesDelta(r, codigos) : demo::MascaraPlana(codigos.data(), r.ancho, r.alto);
            vc.mascaras.push_back(m);
        }
        std::vector<std::vector<uint8_t>> filas;
        for (int32_t y = 0; y < 12; ++y) filas.push_back(FilaImagen(v, y));
        if (version == 0) vc.imagen = demo::ImagenFondoV0(48, paleta, filas);
        uint8_t agua[48];
        for (int32_t x = 0; x < 48; ++x) agua[x] = uint8_t(x < 16 ? 0 : x < 32 ? 1 : 2);
        std::vector<std::vector<uint8_t>> filasAgua(12, demo::CodificaFilaAgua(agua, 48));
        if (version >= 1) vc.superpuesta = demo::ImagenSuperpuesta(48, filasAgua);
        // The alternative overlay of view 0 is narrower, so that it is told apart.
        if (version == 3 && v == 0)
            vc.alternativa = demo::ImagenSuperpuesta(16, {12, demo::CodificaFilaAgua(agua, 16)});
        f.vistas.push_back(vc);
    }
    return f;
}

// A data file for those views: blocks 0 to 2 (pictures "A", "B", "C" of the embedded library),
// view 0 showing block 0; entries "PUERTA" (view 0: block 1 in, mask entry 1 off), "MURO" (view
// 0: block 0 out, mask entry 1 off), "ENTRADA_CON_UN_NOMBRE_DE_32_CHAR" (view 1: mask entry 0
// off); mask entry 2 of view 0 off by default.
inline demo::FicheroFDES DescripcionDatos(uint32_t numVistas = 3)
{
    demo::FicheroFDES f;
    f.numVistas = numVistas;
    std::vector<demo::ImagenGRL> imagenes;
    for (const char* n : {"A", "B", "C"}) {
        demo::ImagenGRL im;
        im.nombre = n;
        im.ancho = 3, im.alto = 2;
        im.indices.assign(6, uint8_t(n[0]));
        imagenes.push_back(im);
    }
    demo::PaletaGRL paleta{"P", std::vector<uint8_t>(768, 9)};
    demo::ConstruyeGRL(imagenes, {paleta}, f.libreria);
    for (uint32_t i = 0; i < 3; ++i) f.bloques.push_back({i, {i, 2 * i, 3 * i}, int32_t(i) * 10, -int32_t(i)});
    f.listas.resize(numVistas);
    f.listas[0] = {0};
    auto entrada = [&](const char* nombre, uint32_t vista, std::vector<uint32_t> fuera, std::vector<uint32_t> dentro,
                       std::vector<uint32_t> apaga) {
        demo::EntradaFDES e;
        e.nombre = nombre;
        e.vistas.resize(numVistas);
        e.vistas[vista][0] = fuera;
        e.vistas[vista][1] = dentro;
        e.vistas[vista][2] = apaga;
        f.entradas.push_back(e);
    };
    entrada("PUERTA", 0, {}, {1}, {1});
    entrada("MURO", 0, {0}, {}, {1});
    entrada("ENTRADA_CON_UN_NOMBRE_DE_32_CHAR", 1, {}, {}, {0});
    f.apagadas.resize(numVistas);
    f.apagadas[0] = {2};
    return f;
}

}  // namespace prueba
