#pragma once
// The graphics a placed world object uses, real and made in a folder of the test's own: a graphic
// library "OBJETOS.GRL" of one image per frame and the graphic set (sequence library) "SOLDADO"
// over it (written again as "SILUETAVOID.AN2", the set of the zone silhouettes): "a_ANDA" of 5 frames looping, "a_CAE" of 5 frames not looping and "a_X" of 1, drawn
// half blended in layer 2; drawing layers for scenarios 0 to 2; the mission's frame counter and the
// marker strip of the over-head icons.
#include <memory>
#include <string>
#include <vector>

#include "EngineGrafico/Efectos/GEParteSprite.h"
#include "EngineGrafico/Grafico2D/GEImagenBitmap.h"
#include "Juego/Animadores/AnimadorPrueba.h"
#include "Juego/Animadores/LibreriasGraficas.h"
#include "Juego/Bichos/ObjetoMundo.h"
#include "formatos/EscritorGRL.h"

namespace prueba_graficos {

// The marker strip: frame f of the strip is image f.
class MarcadoresPrueba : public DatosMisionAnimador {
public:
    MarcadoresPrueba()
    {
        for (auto& i : imagenes) i.Crea(2, 2, 8);
    }
    const GEImagen* GetImagenMarcador(int32_t) override { return nullptr; }
    const GEImagen* GetImagenIcono(int32_t, int32_t& frames) override
    {
        frames = 0;
        return nullptr;
    }
    int32_t GetTipoIconoAccion(int32_t) override { return 0; }
    const GEImagen* GetGraficoMarcador(int32_t f) override { return f >= 0 && f < 32 ? &imagenes[f] : nullptr; }
    GEImagenBitmap imagenes[32];
};

class ServiciosObjetos : public prueba::ServiciosPrueba {
public:
    CapasVista* GetCapas(int32_t i) override { return i == 2 ? &terceras : ServiciosPrueba::GetCapas(i); }
    LibreriaSecuencias* BuscaLibreria(const char* nombre) override { return conjunto.GetLibreria(nombre); }
    int32_t GetFrameMision() override { return frameMision; }
    DatosMisionAnimador* GetDatosMision() override { return &marcadores; }
    // Graphics alive in the three views.
    size_t Vivos() const { return capas[0].objetos.size() + capas[1].objetos.size() + terceras.objetos.size(); }

    prueba::CapasPrueba terceras;
    ListaLibreriasGraficas cache;
    ConjuntoLibreriasSecuencias conjunto{&cache};
    MarcadoresPrueba marcadores;
    int32_t frameMision = 0;
};

class ConObjetos : public prueba::ConAnimaciones {
protected:
    void SetUp() override
    {
        prueba::ConAnimaciones::SetUp();
        std::vector<demo::ImagenGRL> imagenes;
        for (int32_t i = 0; i < 11; ++i) {
            demo::ImagenGRL im;
            im.nombre = "F" + std::to_string(i);
            im.ancho = 2 + i;
            im.alto = 2;
            im.indices.assign(size_t(im.ancho) * 2, uint8_t(1 + i));
            imagenes.push_back(im);
        }
        std::vector<uint8_t> bytes;
        ASSERT_TRUE(demo::ConstruyeGRL(imagenes, {{"Paleta", std::vector<uint8_t>(768, 60)}}, bytes));
        Escribe("DATA\\ANIMS\\GRL\\OBJETOS.GRL", bytes);
        // The silhouettes' set is the same one under its own name.
        for (const char* nombre : {"SOLDADO", "SILUETAVOID.AN2"})
            EscribeTexto(std::string("DATA\\ANIMS\\") + nombre,
                         "[ .LIBRERIA OBJETOS.GRL .VELAVANCE 1 .BLEND50 1 .BITMAPS_FONDO 1 .SECUENCIAS (\r\n"
                         "  [ .NOMBRE a_ANDA .FRAMES ( ( F0 ) ( F1 ) ( F2 ) ( F3 ) ( F4 ) ) ]\r\n"
                         "  [ .NOMBRE a_CAE .LOOP 0 .FRAMES ( ( F5 ) ( F6 ) ( F7 ) ( F8 ) ( F9 ) ) ]\r\n"
                         "  [ .NOMBRE a_X .LOOP 0 .FRAMES ( ( F10 ) ) ] ) ]\r\n");
        servicios.cache.Inicia();
        servicios.conjunto.Inicia();
        PonServiciosAnimador(&servicios);
    }
    void TearDown() override
    {
        PonServiciosAnimador(nullptr);
        servicios.conjunto.Libera();
        servicios.cache.Libera();
        prueba::ConAnimaciones::TearDown();
    }
    // The frame a placed object shows: animation a, frame f as a * 100 + f; -1 for none.
    int32_t Frame(const ObjetoMundo& o)
    {
        const GEParteSprite* parte = o.GetParte();
        LibreriaSecuencias* l = servicios.BuscaLibreria("SOLDADO");
        if (parte == nullptr || parte->lista == nullptr || l == nullptr) return -1;
        for (int32_t a = 0; a < l->GetNumSecuencias(); ++a)
            for (int32_t f = 0; f < l->GetSecuencia(a)->GetNumFrames(); ++f)
                if (l->GetSecuencia(a)->GetFrame(f) == parte->lista) return a * 100 + f;
        return -1;
    }

    ServiciosObjetos servicios;
};

}  // namespace prueba_graficos
